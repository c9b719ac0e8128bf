/*
 * Turns the JSON audio table into entries and picks the one that fits a device. `load` checks the
 * outer shape, has `readEntry` convert each entry and drops those it rejects; `FindCfg` then ranks
 * the rest by the score from `Match`. An absent condition and an empty one stay distinct
 * throughout, since the first lets any device through and the second none. The version text of the
 * note samples is read here as well.
 */
#include "sound/mixer/KPhoneConfig.h"

#include "core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"

#include <algorithm>

namespace melorune {
namespace {

// Each weight exceeds the sum of those before it, so a more telling condition beats all lesser
// ones together: brand alone gives 8, while model, SDK version and device give 7.
constexpr int kModelScore = 1;
constexpr int kSdkVersionScore = 2;
constexpr int kDeviceScore = 4;
constexpr int kBrandScore = 8;

/// The values of a key that may be absent, separated by ";".
std::optional<std::vector<std::string>> listOf(const json::Value& entry, std::string_view key) {
    if (json::member(entry, key).IsNull()) {
        return std::nullopt;
    }
    std::vector<std::string> values = engine::split(json::textOf(entry, key), ';');
    // Empty parts are dropped, so "a;;b" gives two values. A key that holds nothing else gives an
    // empty list, not an absent one.
    std::erase(values, "");
    return values;
}

std::optional<KPhoneCfgItem> readEntry(const json::Value& entry) {
    const json::Value& functions = json::member(entry, "func_map");
    if (!json::member(entry, "name").IsString() || !(functions.IsNull() || functions.IsArray())) {
        return std::nullopt;
    }
    KPhoneCfgItem item;
    item.name = json::textOf(entry, "name");
    item.models = listOf(entry, "id_model");
    item.devices = listOf(entry, "id_device");
    if (const auto versions = listOf(entry, "id_android_ver")) {
        std::ranges::transform(*versions, std::back_inserter(item.sdkVersions.emplace()), engine::toInt);
    }
    if (const json::Value& brand = json::member(entry, "id_brand"); !brand.IsNull()) {
        item.brand = json::asText(brand);
    }
    const json::Value& support = json::member(entry, "support");
    // An absent key counts as supported, whereas `enable` below needs a literal true.
    item.support = support.IsNull() || support.IsTrue();
    item.enable = json::member(entry, "enable").IsTrue();
    item.baseConfig = json::textOf(entry, "base_cfg");
    item.mixGap = json::intOf(entry, "mix_gap");
    item.mixFillLength = json::intOf(entry, "mix_filllen");
    item.mixOffset = json::intOf(entry, "mix_offset");
    for (const json::Value& pair : json::elements(functions)) {
        if (!json::member(pair, "id").IsInt() || !json::member(pair, "pi").IsInt()) {
            // One malformed pair rejects the whole entry, so that none is kept with only part of
            // its function map.
            return std::nullopt;
        }
        item.functionMap.emplace_back(json::intOf(pair, "id"), json::intOf(pair, "pi"));
    }
    return item;
}

template <typename T>
bool allows(const std::optional<std::vector<T>>& values, const T& value) {
    return !values || std::ranges::find(*values, value) != values->end();
}

} // namespace

int KPhoneCfgItem::Match(const DeviceIdentity& identity) const {
    if (!allows(models, identity.model) || !allows(sdkVersions, identity.sdkVersion) ||
        !allows(devices, identity.device) || (brand && (brand->empty() || *brand != identity.brand))) {
        return 0;
    }
    // An entry without conditions passes the test above but still scores 0, so `FindCfg` never
    // returns it.
    return (models ? kModelScore : 0) + (sdkVersions ? kSdkVersionScore : 0) + (devices ? kDeviceScore : 0) +
           (brand ? kBrandScore : 0);
}

std::optional<KPhoneConfig> KPhoneConfig::load(std::string_view text) {
    const json::Document table = json::parse(text);
    if (!json::member(table, "phone_cfg").IsArray()) {
        return std::nullopt;
    }
    KPhoneConfig config;
    config.version = json::intOf(table, "phone_cfg_version");
    config.enableMix = json::intOf(table, "enable_mix") != 0;
    config.minMemoryKilobytes = json::intOf(table, "min_mem", config.minMemoryKilobytes);
    config.lowScoreVol = json::intOf(table, "low_scroe_vol", config.lowScoreVol);
    config.detectCrash = json::intOf(table, "detect_crash") != 0;
    config.enableDecodeTime = json::intOf(table, "enable_decode_time");
    for (const json::Value& entry : json::elementsOf(table, "phone_cfg")) {
        if (std::optional<KPhoneCfgItem> item = readEntry(entry)) {
            config.entries.push_back(std::move(*item));
        }
    }
    return config;
}

const KPhoneCfgItem* KPhoneConfig::FindCfg(const DeviceIdentity& identity) const {
    const auto score = [&identity](const KPhoneCfgItem& item) { return item.Match(identity); };
    // The first of equal scores wins: 4, 8, 8 gives the second entry. `enable` and `support` play
    // no part in the choice, so the caller has to look at them in the entry it gets.
    const auto best = std::ranges::max_element(entries, {}, score);
    return best != entries.end() && score(*best) > 0 ? &*best : nullptr;
}

std::optional<KMusicConfig> KMusicConfig::load(std::string_view text) {
    const json::Document document = json::parse(text);
    const json::Value& version = json::member(document, "src_vesion");
    return version.IsString() ? std::optional(KMusicConfig{json::asText(version)}) : std::nullopt;
}

std::optional<KMusicConfig> KMusicConfig::init() {
    // A file that cannot be read goes through `load` as empty text, and so has no error path of
    // its own.
    return load(engine::files().read("res/musicsrc.json").value_or(""));
}

} // namespace melorune
