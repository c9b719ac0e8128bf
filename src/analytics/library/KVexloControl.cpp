#include "analytics/library/KVexloControl.h"

#include "analytics/library/KFunction.h"
#include "core/Deployment.h"
#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"

namespace melorune {
namespace {

constexpr std::string_view kCommon = "common";
constexpr int kCertain = 10000;
constexpr int kDefaultValidityDays = 60;

} // namespace

KVexloControl::KVexloControl() : m_sampling(static_cast<std::uint32_t>(engine::clock::unixMicroseconds())) {}

bool KVexloControl::Initialize() {
    const std::string path = KFunction::GetModulePath() + "kctrl.dat";
    const bool loaded = m_values.LoadFile(path);
    if (!loaded) {
        engine::log::badContent("control file", path, "missing or malformed");
    }
    return loaded;
}

KVexloControl* KVexloControl::ifReporting() {
    KVexloControl* const control = tryInstance();
    return control != nullptr && control->GetProductID() != 0 ? control : nullptr;
}

int KVexloControl::GetProductID() const {
    return m_values.Read(kCommon, "product", 0);
}

int KVexloControl::GetValidityDays() const {
    return m_values.Read(kCommon, "validity", kDefaultValidityDays);
}

int KVexloControl::GetProbability(std::string_view table) const {
    return m_values.Read(table, "probability", kCertain);
}

int KVexloControl::GetPriority(std::string_view table) const {
    return m_values.Read(table, "priority", 0);
}

bool KVexloControl::GetUniqueFlag(std::string_view table) const {
    return m_values.Read(table, "unique", 0) != 0;
}

std::string KVexloControl::GetServerUrl(int priority) const {
    return m_values.Read(kCommon, engine::format("server%d", priority), deployment().analyticsServer + "/c/");
}

bool KVexloControl::drawSample(std::string_view table) {
    return m_sampling.below(kCertain) < GetProbability(table);
}

} // namespace melorune
