/*
 * Checks the film of a first start: how large its title is in three languages, and what is left of
 * it once play is pressed. Each test calls begin, which resets the count of starts and sets the
 * language before the game runs, then looks up the film's nodes by name.
 */
#include "core/GameClient.h"
#include "support/PlayerTest.h"

namespace melorune {
namespace {

/// The first start of the game, which opens with the film; each `begin` starts as if for the first time.
class OpeningTest : public PlayerTest {
protected:
    bool begin(eLanguage language = eLanguage::FollowDevice) {
        return start([language] {
                   CUserData::instance().SetStartTimes(0);
                   CUserData::instance().setLanguageType(static_cast<int>(language));
               }) &&
               until(eUI::Opening) && seconds(3);
    }

    template <typename T = engine::Node>
    static T* ofOpening(std::string_view name) {
        return seek<T>(eUI::Opening, name);
    }
};

TEST_F(OpeningTest, TheTitleIsAFifthLargerThanDrawnInEveryLanguageButSpanish) {
    constexpr float kDrawnSize = 80;
    // The song's name beside it, which keeps its size; a language scales both alike.
    constexpr float kNameSize = 32;
    const std::pair<eLanguage, float> cases[] = {{eLanguage::English, kDrawnSize * 1.2f},
                                                 {eLanguage::German, kDrawnSize * 1.2f},
                                                 {eLanguage::Spanish, kDrawnSize}};
    for (const auto& [language, size] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        ASSERT_TRUE(begin(language));
        const auto* const title = ofOpening<engine::Label>("title");
        const auto* const name = ofOpening<engine::Label>("Text_music_name");
        ASSERT_TRUE(title && name);
        // Dividing by the name's size cancels the scale of the language. The ratio is 96 / 32 = 3
        // for English and German and 80 / 32 = 2.5 for Spanish, far enough apart for the
        // tolerance.
        EXPECT_NEAR(title->fontSize() / name->fontSize(), size / kNameSize, 0.05f);
    }
}

TEST_F(OpeningTest, PlayHidesTheFilmAndTakesItsMovingGroundAway) {
    ASSERT_TRUE(begin() && until([this] { return find("button_play") != nullptr; }, "the notes"));
    // Without this the last check would prove nothing, as the ground might never have been there.
    ASSERT_NE(ofOpening("loop_bg_0"), nullptr);
    ASSERT_TRUE(press("button_play"));
    EXPECT_FALSE(require(eUI::Opening, "movie").visible());
    EXPECT_TRUE(require(eUI::Opening, "clickLayer").visible());
    // On a low-end device the ground is expected to stay, so the check holds for both kinds of
    // device.
    EXPECT_EQ(ofOpening("loop_bg_0") != nullptr, GameClient::isLowEndDevice());
}

} // namespace
} // namespace melorune
