/*
 * Checks how a settings text becomes a Settings value, and which message comes back when it is
 * refused. The parser returns an empty optional on a mistake and puts the reason into the error
 * string. The tests compare parts of that message, because it has to lead the user to the faulty
 * place.
 */
#include "host/Settings.h"

#include <gmock/gmock.h>

namespace melorune {
namespace {

TEST(Settings, AFileChangesOnlyWhatItNames) {
    std::string error;
    const std::optional<Settings> settings = parseSettings(R"({
        "servers": {"time": "localhost:81"},
        "audio": {"periodFrames": 512, "deviceTable": {"enable_mix": 0}},
        "providers": {"videos": "cancelled"},
        "remote": {"con_score": 10, "video_is_open": "0;1"}
    })",
                                                           error);

    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->deployment.timeServer, "localhost:81");
    // The file names another server only, so this one keeps its default.
    EXPECT_EQ(settings->deployment.worldRankServer, "");
    EXPECT_EQ(settings->deployment.audioPeriodFrames, 512);
    // The table is handed on as JSON text, written anew without the space after the colon.
    EXPECT_EQ(settings->audioTable, R"({"enable_mix":0})");
    EXPECT_EQ(settings->videos, Outcome::Cancelled);
    // "range_tab" is not in the file: it is a default that stays when other values are added.
    EXPECT_EQ(settings->remote,
              (RemoteValues{{"con_score", 10.0}, {"range_tab", 0.0}, {"video_is_open", "0;1"}}));
}

TEST(Settings, OnlyThePurchaseServiceMayBeLeftPending) {
    std::string error;
    const std::optional<Settings> settings =
        parseSettings(R"({"providers": {"purchases": "pending"}})", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->purchases, Outcome::Pending);

    EXPECT_FALSE(parseSettings(R"({"providers": {"videos": "pending"}})", error));
    EXPECT_THAT(error, ::testing::HasSubstr(
                           R"("providers.videos" needs "granted", "failed", "cancelled" or "absent")"));
}

TEST(Settings, AMistakeIsNamedByItsPlace) {
    // In the second text the stray comma follows two spaces, the quoted word, a colon, a space and
    // a brace, which makes it column 13. The run of 100,000 brackets must end in a message too,
    // and not exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1, column 1"},
        {"{\n  \"audio\": {,\n}", "line 2, column 13"},
        {std::string(100'000, '['), "line 1"},
        {"[]", "one JSON object"},
        {R"({"server": {}})", R"("server" is not a setting)"},
        {R"({"servers": {"tme": ""}})", R"("servers.tme" is not a setting)"},
        {R"({"servers": "x"})", R"("servers" needs an object)"},
        {R"({"servers": {"time": 1}})", R"("servers.time" needs a text)"},
        {R"({"audio": {"periodFrames": 0}})", R"("audio.periodFrames" needs a whole number from 32)"},
        {R"({"providers": {"videos": "maybe"}})", R"("providers.videos" needs "granted")"},
        {R"({"remote": {"con_num": []}})", R"("con_num")"},
    };
    for (const auto& [text, place] : cases) {
        std::string error;
        EXPECT_FALSE(parseSettings(text, error)) << place;
        EXPECT_THAT(error, ::testing::HasSubstr(place));
    }
}

TEST(Settings, TheCipherKeyTakesOnlyTheFormOfTheBuiltInOne) {
    std::string key;
    // Sixteen digits at a time reach the 512 exactly, after 32 rounds.
    while (key.size() < Deployment::kCipherKeyLength) {
        key += "0123456789abcdef";
    }
    // One digit too few, one too many, a capital and a letter beyond f are refused, and so are an
    // empty text and a number.
    const std::pair<std::string, bool> cases[] = {
        {'"' + key + '"', true},
        {'"' + key.substr(1) + '"', false},
        {'"' + key + "0\"", false},
        {'"' + std::string(key).replace(10, 1, "A") + '"', false},
        {'"' + std::string(key).replace(10, 1, "g") + '"', false},
        {"\"\"", false},
        {"7", false},
    };
    for (const auto& [value, accepted] : cases) {
        std::string error;
        const std::optional<Settings> settings =
            parseSettings(R"({"keys": {"cipher": )" + value + "}}", error);
        EXPECT_EQ(settings.has_value(), accepted) << value;
        // One comparison covers both results: the key when it is accepted, the message when it is
        // not.
        EXPECT_EQ(settings ? settings->deployment.cipherKey : error,
                  accepted ? key : R"("keys.cipher" needs 512 lowercase hexadecimal digits)");
    }
}

} // namespace
} // namespace melorune
