/*
 * Turns the text of a settings file into a `Settings`, driven by a table that pairs each dotted
 * path with a pointer to the member it fills. `loadSettings` reads the file and hands it to
 * `parseSettings`, which parses the JSON and walks it with `readObject`. That looks up every name
 * in the table and lets `Assign` check and store the value by the type of its target. The first
 * mistake stops the walk and becomes the error text, and the half-filled settings are dropped.
 * Whatever the file does not name keeps its default.
 */
#include "host/Settings.h"

#include "core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>
#include <span>

namespace melorune {
namespace {

using json::Value;

// Both ends are allowed values.
struct Bounded {
    int* number;
    int least;
    int most;
};

/// A JSON object that is kept as its text.
struct ObjectText {
    std::string* text;
};

/// A text of exactly so many lowercase hexadecimal digits.
struct HexDigits {
    std::string* text;
    std::size_t length;
};

/// An outcome that may also be `Outcome::Pending`.
struct MayPend {
    Outcome* outcome;
};

struct Field {
    /// A dot leads into an object.
    std::string_view path;
    // The type held here selects the overload of `Assign`, so the wrapper structs exist to give
    // the same kind of pointer a different check. A new kind of target needs an overload there, or
    // the visit does not compile.
    std::variant<std::string*, bool*, Outcome*, MayPend, RemoteValues*, Bounded, ObjectText, HexDigits>
        target;
};

// The table points into `settings`, which must stay in place for as long as the table is used. To
// add a setting, add its member and one line here; the walk needs no change.
std::vector<Field> fieldsOf(Settings& settings) {
    Deployment& deployment = settings.deployment;
    return {
        {"audio.periodFrames", Bounded{&deployment.audioPeriodFrames, 32, 8192}},
        {"audio.deviceTable", ObjectText{&settings.audioTable}},

        {"servers.worldRank", &deployment.worldRankServer},
        {"servers.time", &deployment.timeServer},
        {"servers.iosConfig", &deployment.iosConfigServer},
        {"servers.formTest", &deployment.formTestUrl},
        {"servers.analytics", &deployment.analyticsServer},
        {"servers.promotion", &deployment.promotionServer},

        {"keys.cipher", HexDigits{&deployment.cipherKey, Deployment::kCipherKeyLength}},
        {"keys.worldRank", &deployment.worldRankSigningKey},
        {"keys.beginnerLeaderboard", &deployment.beginnerLeaderboardId},
        {"keys.skilledLeaderboard", &deployment.skilledLeaderboardId},
        {"keys.promotionApp", &deployment.promotionAppId},

        {"analytics.stringMask", Bounded{&deployment.analyticsStringMask, 0, 255}},
        {"analytics.packetPauseMs", Bounded{&deployment.analyticsPacketPauseMs, 0, 3'600'000}},

        {"contact.feedback", &deployment.feedbackMailbox},
        {"contact.general", &deployment.contactMailbox},
        {"contact.award", &deployment.awardMailbox},

        {"remote", &settings.remote},

        {"device.locale", &settings.locale},
        {"device.mobileCountryCode", &settings.mobileCountryCode},
        {"device.online", &settings.online},
        {"device.hasWeChat", &settings.hasWeChat},

        {"providers.purchases", MayPend{&settings.purchases}},
        {"providers.videos", &settings.videos},
        {"providers.interstitials", &settings.interstitials},
        {"providers.shares", &settings.shares},
        {"providers.mail", &settings.mail},
        {"providers.gameServices", &settings.gameServices},
        {"providers.shareLayout", Bounded{&settings.shareLayout, 0, 1}},
        {"providers.albumPicture", &settings.albumPicture},
        {"providers.inboxMessage", &settings.inboxMessage},
    };
}

/// Puts a JSON value into a field. Answers what was expected instead, or empty text when the value will do.
struct Assign {
    // Only a reference, so the visitor must not outlive the JSON document.
    const Value& value;

    std::string operator()(std::string* text) const {
        if (!value.IsString()) {
            return "a text";
        }
        *text = json::asText(value);
        return {};
    }

    std::string operator()(bool* flag) const {
        if (!value.IsBool()) {
            return "true or false";
        }
        *flag = value.GetBool();
        return {};
    }

    std::string operator()(Bounded bounded) const {
        if (!value.IsInt() || value.GetInt() < bounded.least || value.GetInt() > bounded.most) {
            return engine::format("a whole number from %d to %d", bounded.least, bounded.most);
        }
        *bounded.number = value.GetInt();
        return {};
    }

    std::string operator()(Outcome* outcome) const { return assignOutcome(outcome, false); }
    std::string operator()(MayPend outcome) const { return assignOutcome(outcome.outcome, true); }

    std::string assignOutcome(Outcome* outcome, bool mayPend) const {
        // In the order of `Outcome`.
        constexpr std::array<std::string_view, 5> kNames{"granted", "failed", "cancelled", "absent",
                                                         "pending"};
        // "pending" stands last so that it can be cut off for providers that must answer. The
        // position found becomes the enum value: "absent" is at 3, which is `Outcome::Absent`.
        // Reordering either list alone would silently change meanings.
        const auto names = std::span(kNames).first(mayPend ? kNames.size() : kNames.size() - 1);
        const auto name = std::ranges::find(names, json::asText(value));
        if (name == names.end()) {
            return mayPend ? R"("granted", "failed", "cancelled", "absent" or "pending")"
                           : R"("granted", "failed", "cancelled" or "absent")";
        }
        *outcome = static_cast<Outcome>(name - names.begin());
        return {};
    }

    std::string operator()(HexDigits digits) const {
        const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
        // The length is compared first, and capitals are refused, so "AB" fails where "ab" would
        // pass with a length of 2.
        if (!value.IsString() || value.GetStringLength() != digits.length ||
            !std::ranges::all_of(json::asText(value), isDigit)) {
            return engine::format("%zu lowercase hexadecimal digits", digits.length);
        }
        *digits.text = json::asText(value);
        return {};
    }

    std::string operator()(ObjectText object) const {
        if (!value.IsObject()) {
            return "an object";
        }
        *object.text = json::toText(value);
        return {};
    }

    std::string operator()(RemoteValues* values) const {
        if (!value.IsObject()) {
            return "an object";
        }
        // Members are merged into the map, so a default such as "range_tab" survives unless the
        // file names it, and a repeated name keeps its last value. Numbers are all stored as
        // doubles, so 5 becomes 5.0. Null, arrays and nested objects are refused.
        for (const auto& member : value.GetObject()) {
            RemoteValue& remote = (*values)[json::asText(member.name)];
            if (member.value.IsBool()) {
                remote = member.value.GetBool();
            } else if (member.value.IsNumber()) {
                remote = member.value.GetDouble();
            } else if (member.value.IsString()) {
                remote = json::asText(member.value);
            } else {
                return "a number, a text, true or false for \"" + json::asText(member.name) + '"';
            }
        }
        return {};
    }
};

/// Answers the first mistake in the object at `prefix`, or empty text.
std::string readObject(const Value& object, const std::string& prefix, const std::vector<Field>& fields) {
    for (const auto& member : object.GetObject()) {
        const std::string path = prefix + json::asText(member.name);
        const auto liesWithin = [&path](const Field& field) { return field.path.starts_with(path + '.'); };
        std::string expected;
        // An exact match comes first, so "remote" is handed whole to `Assign` and its free-form
        // names are not looked up here. "audio" matches no field but begins "audio.periodFrames",
        // so it is entered with the prefix "audio.". "audi" does neither and is refused, because
        // the dot is part of the comparison.
        if (const auto field = std::ranges::find(fields, path, &Field::path); field != fields.end()) {
            expected = std::visit(Assign{member.value}, field->target);
        } else if (std::ranges::none_of(fields, liesWithin)) {
            return '"' + path + "\" is not a setting";
        } else if (!member.value.IsObject()) {
            // The recursion goes no deeper than the dots in the table, however deeply the file is
            // nested.
            expected = "an object";
        } else if (std::string mistake = readObject(member.value, path + '.', fields); !mistake.empty()) {
            // Passed on as it is, since the inner call has already put the full path into it.
            return mistake;
        }
        if (!expected.empty()) {
            // For example: "audio.periodFrames" needs a whole number from 32 to 8192.
            return engine::format("\"%s\" needs %s", path.c_str(), expected.c_str());
        }
    }
    return {};
}

std::string describePlace(std::string_view text, std::size_t offset) {
    const std::vector<std::string> lines = engine::split(text.substr(0, offset), '\n');
    return engine::format("line %zu, column %zu", lines.size(), lines.back().size() + 1);
}

} // namespace

std::optional<Settings> parseSettings(std::string_view text, std::string& error) {
    Settings settings;
    json::Document document;
    // The iterative parser keeps its state on the heap, so deep nesting cannot exhaust the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        error = describePlace(text, document.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(document.GetParseError());
    } else if (!document.IsObject()) {
        error = "line 1: the settings must be one JSON object";
    } else {
        error = readObject(document, "", fieldsOf(settings));
    }
    // Each branch above assigns `error`, so what the caller left in it does not matter, and empty
    // text here means success.
    return error.empty() ? std::optional(settings) : std::nullopt;
}

std::optional<Settings> loadSettings(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = engine::readFile(file);
    // Set in advance for the case that there is no text; once there is, `parseSettings` overwrites
    // it, with empty text on success.
    error = "the file cannot be read";
    std::optional<Settings> settings = text ? parseSettings(*text, error) : std::nullopt;
    if (!settings) {
        error = file.string() + ": " + error;
    }
    return settings;
}

} // namespace melorune
