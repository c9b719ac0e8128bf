/*
 * Gathers the device's facts from Java, matches them against the audio table and decides whether
 * the mixer may run. `init` must come first, since the checks use the table, the matched entry and
 * the crash marker that it reads. `EnableCheck` then gives either the rule that allows mixing or a
 * reported error. Errors and the first success go out as reports built on one shared description
 * of the device.
 */
#include "sound/mixer/KMixPolicy.h"

#include "analytics/records/CMusicMixActionArchive.h"
#include "analytics/tables/ReportTables.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "platform/JavaBridge.h"

namespace melorune {
namespace {

constexpr std::string_view kCrashMarker = "crash.tst";
/// The table's version is reported in the upper half of the gap's field.
constexpr std::int64_t kVersionWeight = 1 << 16;

std::string javaText(std::string_view method) {
    return callJava<std::string>(method).value_or("");
}

int javaInt(std::string_view method) {
    return callJava<int>(method).value_or(0);
}

} // namespace

bool KMixPolicy::init() {
    // Comes first, because the table's text, the identity to match and the folder of the marker
    // are all fetched here.
    getDeviceInfo();
    std::optional<KPhoneConfig> table = KPhoneConfig::load(m_tableText);
    if (!table) {
        return false;
    }
    m_table = std::move(*table);
    const std::optional<KMusicConfig> music = KMusicConfig::init();
    if (!music) {
        return false;
    }
    m_music = *music;
    if (const KPhoneCfgItem* const entry = m_table.FindCfg(m_identity)) {
        m_entry = *entry;
    }
    std::error_code ignored;
    // The overload with an error code does not throw, so an unreadable path counts as no crash.
    m_crashedLastTime = std::filesystem::is_regular_file(fileNamed(kCrashMarker), ignored);
    return true;
}

void KMixPolicy::getDeviceInfo() {
    m_identity = {javaText("getModel"), javaText("getDevice"), javaText("getBrand"), javaInt("getSdkVer")};
    m_display = javaText("getDisplay");
    m_product = javaText("getProduct");
    m_codeName = javaText("getCodeName");
    m_hardware = javaText("getHardware");
    m_buildId = javaText("getID");
    m_board = javaText("getBoard");
    m_manufacturer = javaText("getManufacturer");
    m_filesFolder = javaText("getFilesDir");
    m_tableText = javaText("getPhoneCfg");
    m_userEnableMix = javaInt("getUserEnableMix");
    m_decodeTime = javaInt("getDecodeSimpleTime");
}

std::optional<MixReason> KMixPolicy::EnableCheck(int memoryKilobytes) {
    // The order matters: missing support, too little memory and a recent crash each veto the mixer
    // before any rule can turn it on. A memory figure of 0 or less passes, as it is taken as no
    // shortage.
    if (!supportDetect()) {
        onError(MixError::Unsupported);
    } else if (lacksMemory(memoryKilobytes)) {
        onError(MixError::TooLittleMemory, memoryKilobytes);
    } else if (lastCrash()) {
        // One crash costs one start, not all that follow.
        onNoCrash();
        // The flag in memory stays set, so another check in this run is refused too, while the
        // next `init` looks for the marker afresh.
        onError(MixError::CrashedLastTime);
    } else if (enableDetect()) {
        return MixReason::Table;
    } else if (m_userEnableMix != 0) {
        return MixReason::UserSwitch;
    } else if (getEnableDecodeProcessing()) {
        return MixReason::SlowDecoding;
    } else {
        onError(MixError::NotEnabled);
    }
    return std::nullopt;
}

bool KMixPolicy::getEnableMixSwitch(int memoryKilobytes) const {
    // The switch matters only when nothing vetoes the mixer and neither the table nor slow
    // decoding turns it on already. The crash check is left out, as it holds for one start only.
    return supportDetect() && !lacksMemory(memoryKilobytes) && !enableDetect() &&
           !getEnableDecodeProcessing();
}

int KMixPolicy::getInterfaceProto(int id) const {
    if (m_entry) {
        for (const auto& [interface, prototype] : m_entry->functionMap) {
            if (interface == id) {
                return prototype;
            }
        }
    }
    // An interface that the device's entry does not remap stands for itself.
    return id;
}

void KMixPolicy::setUserEnableMix(int value) {
    // Tests whether Java answered, not what it answered, so the stored value changes even on an
    // answer of 0.
    if (callJava<int>("setUserEnableMix", value)) {
        m_userEnableMix = value;
    }
}

void KMixPolicy::setSimpleDecodeTime(int milliseconds) {
    // The exchange returns the former time, so only the first measurement marks the time for
    // reporting. Going from 0 to 120 sets the mark, while a later 90 just replaces the value.
    if (callJava<int>("setDecodeSimpleTime", milliseconds) && m_decodeTime.exchange(milliseconds) == 0 &&
        milliseconds > 0) {
        m_reportsDecodeTime = true;
    }
}

void KMixPolicy::startDetectCrashThisTime() const {
    // A marker already found by `init` is not written again.
    if (!m_crashedLastTime && !m_filesFolder.empty()) {
        engine::writeFile(fileNamed(kCrashMarker), "1\n");
    }
}

void KMixPolicy::onNoCrash() const {
    std::error_code ignored;
    // A marker that does not exist is no error here, so this may be called more than once.
    std::filesystem::remove(fileNamed(kCrashMarker), ignored);
}

void KMixPolicy::onError(MixError error, int detail) {
    quorvelin2_mixerror_data report = describe(0, "0");
    report.error = std::to_string(static_cast<int>(error));
    report.errdetail = std::to_string(detail);
    engine::log::debug("The note mixer is off, with error ", report.error);
    reportMixError(report);
    m_error = error;
}

void KMixPolicy::onSuccess(const LoopPlan& plan, int rate, MixReason reason) {
    // Sets the flag and reads its old value in one step, so later starts return without a report.
    if (std::exchange(m_successReported, true)) {
        return;
    }
    quorvelin2_mixerror_data report = describe(plan.gap, "1");
    report.errdetail = std::to_string(static_cast<int>(reason));
    // Crossed on purpose: the report's readers take "mixrate" as the fill unit and "mixfill" as the rate.
    report.mixrate = std::to_string(plan.fillUnit);
    report.mixfill = std::to_string(rate);
    report.mixahead = std::to_string(plan.aheadOffset);
    engine::log::debug("The note mixer runs at ", rate, " Hz with a gap of ", plan.gap, " frames");
    reportMixError(report);
}

void KMixPolicy::ReportDecodeTime(bool mixing) const {
    if (m_reportsDecodeTime) {
        reportDecodeTime(mixStateOf(mixing), m_decodeTime);
    }
}

std::filesystem::path KMixPolicy::fileNamed(std::string_view name) const {
    return m_filesFolder.empty() ? std::filesystem::path() : std::filesystem::path(m_filesFolder) / name;
}

quorvelin2_mixerror_data KMixPolicy::describe(int gap, const char* nameWithoutEntry) const {
    // The gap's field carries two numbers: gap 480 with table version 3 gives 480 + 3 * 65536 =
    // 197088. Without a matching entry, the name field tells an error, "0", from a success, "1".
    return {.device = m_identity.device,
            .display = m_display,
            .product = m_product,
            .matchcfg = m_entry ? m_entry->name : nameWithoutEntry,
            .mixgap = std::to_string(gap + m_table.version * kVersionWeight)};
}

} // namespace melorune
