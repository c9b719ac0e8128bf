/*
 * Runs the whole game and checks what the desktop host answers when the game calls its platform:
 * notices, saving, restarting, remote values, purchases, videos, shares and mail. Settings and
 * damaged files are put in place before the game starts, and the tests then call the native
 * functions or press nodes as a player would. Many answers arrive some frames later, so the checks
 * wait for frames or for a condition first. The provider tests repeat one scenario for several
 * outcomes of the services.
 */
#include "core/Notifications.h"
#include "data/player/CUserData.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "platform/NativeCallbacks.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CAdPlugin.h"
#include "services/plugins/CSharePlugin.h"
#include "support/GameTest.h"

namespace melorune {
namespace {

using ::testing::ElementsAre;

using HostTest = GameTest;

TEST_F(HostTest, ADamagedStoreIsSetAsideAndThePlayerTold) {
    // These bytes lack the header of an SQLite file, so the store cannot be opened as a database.
    engine::writeFile(profile() / "store.sqlite", std::string(4096, 'x'));
    ASSERT_TRUE(start() && untilStarted());
    EXPECT_TRUE(shows("store.sqlite.damaged-1"));

    ASSERT_TRUE(press("notice_ok"));
    EXPECT_FALSE(shows("damaged"));
}

TEST_F(HostTest, TheBackKeyClosesAMessageAndGoesNoFurther) {
    ASSERT_TRUE(startAtHome());
    NativeUtils::showFeedback(true);
    ASSERT_TRUE(frames(20) && find("notice_ok"));

    ASSERT_TRUE(back());
    EXPECT_FALSE(find("notice_ok"));
    // Had the key gone past the message, it would have opened the exit dialog as well.
    EXPECT_FALSE(isOpen(eUI::ExitGame));
}

TEST_F(HostTest, GoingToTheBackgroundSavesTheStore) {
    ASSERT_TRUE(start());
    engine::store().setInt("unflushed", 1);
    ASSERT_TRUE(away(1));
    // A second store on the same file sees only what has reached the disk, not what the running
    // game holds in memory.
    EXPECT_TRUE(engine::Store(profile() / "store.sqlite").contains("unflushed"));
}

TEST_F(HostTest, ARestartKeepsTheUserIdAndTheMixingSwitch) {
    ASSERT_TRUE(startAtHome());
    const std::string id = NativeUtils::getUUID();
    callJava<int>("setUserEnableMix", 1);

    NativeUtils::restartApp();
    // The restart is not awaited by the call itself, so a frame has to pass before the new run is
    // asked.
    ASSERT_TRUE(frames(1));

    EXPECT_EQ(NativeCallbacks::gameInit(), 0);
    // The length is checked too, because two empty ids would also be equal.
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(NativeUtils::getUUID(), id);
    EXPECT_EQ(callJava<int>("getUserEnableMix"), 1);
    EXPECT_TRUE(untilStarted());
}

TEST_F(HostTest, GivesRemoteValuesInTheTypeThatIsAskedFor) {
    settings().remote = {{"seconds", 1441209601.0}, {"digits", "12"}, {"word", "x"}, {"flag", true}};
    settings().locale = "zh_TW.UTF-8";
    ASSERT_TRUE(start());

    // The number is held as a double, yet its text must have all ten digits, with no fraction or
    // exponent.
    EXPECT_EQ(NativeUtils::getCloudStringValue(2, "", "seconds", ""), "1441209601");
    EXPECT_EQ(NativeUtils::getCloudLongValue(2, "", "digits", 0), 12);
    EXPECT_EQ(NativeUtils::getCloudIntValue(2, "", "flag", 0), 1);
    // A text that is no number gives the caller's default, just as an absent key does.
    EXPECT_EQ(NativeUtils::getCloudIntValue(2, "", "word", 5), 5);
    EXPECT_EQ(NativeUtils::getCloudIntValue(2, "", "absent", 5), 5);
    // The locale is split at the underscore, and the encoding after the dot is dropped.
    EXPECT_EQ(NativeUtils::getLanguageCode() + "/" + NativeUtils::getCountryCode(), "zh/TW");
}

TEST_F(HostTest, TheDesktopsOwnNoticesSpeakThePlayersLanguage) {
    struct Words {
        const char* locale;
        const char* damaged;
        const char* price;
        const char* video;
        const char* feedback;
        const char* ok;
    };
    const Words cases[] = {
        {"de_DE", "Ein Neuanfang", "Gratis", "Hier gibt es keine Werbung.", "Rückmeldung", "OK"},
        {"ko_KR", "새로운 시작", "무료", "여기에는 광고가 없어요.", "의견 보내기", "확인"},
    };
    for (const auto& [locale, damaged, price, video, feedback, ok] : cases) {
        SCOPED_TRACE(locale);
        settings().locale = locale;
        // The game has to be down while its store is replaced and the locale changes, as the
        // previous round left it running.
        stop();
        engine::writeFile(profile() / "store.sqlite", std::string(4096, 'x'));
        ASSERT_TRUE(start() && untilStarted());
        // The number at the end is left open, since the file set aside in the first round may
        // still be in the profile.
        EXPECT_TRUE(shows(damaged) && shows("store.sqlite.damaged-"));
        ASSERT_TRUE(press("notice_ok") && open(eUI::StoreDiamond) && seconds(1));
        EXPECT_EQ(text("num_purchase1"), price);

        NativeUtils::showAd(AdType::RewardVideo, 6, 0);
        ASSERT_TRUE(frames(1));
        EXPECT_TRUE(shows(video));
        // Nobody presses anything here: the video's notice has to go away by itself.
        ASSERT_TRUE(until([this] { return !find("notice_text"); }, "the end of the video"));

        NativeUtils::showFeedback(true);
        ASSERT_TRUE(frames(20) && find("notice_ok"));
        EXPECT_EQ(text("notice_title"), feedback);
        const auto* const button = dynamic_cast<engine::Button*>(find("notice_ok"));
        ASSERT_TRUE(button && button->title());
        EXPECT_EQ(button->title()->text(), ok);
    }
}

class ProviderTest : public GameTest, public ::testing::WithParamInterface<Outcome> {
protected:
    void SetUp() override {
        // One outcome serves all four services, and it is set before the game starts.
        settings().purchases = settings().videos = settings().shares = settings().mail = GetParam();
        ASSERT_TRUE(startAtHome());
    }

    static bool isGranted() { return GetParam() == Outcome::Granted; }
};

TEST_P(ProviderTest, APackIsFreeAndPaysOnlyWhenGranted) {
    ASSERT_TRUE(open(eUI::StoreDiamond) && seconds(1));
    if (GetParam() != Outcome::Absent) {
        ASSERT_TRUE(shows("Free") && press("Button_buy1") && seconds(5));
    }
    // One action is called even without a purchase, and buying the pack adds the second.
    EXPECT_EQ(java().count("doAction"), GetParam() == Outcome::Absent ? 1 : 2);
    EXPECT_EQ(state().diamonds > 0, isGranted());
    // The mask must be gone whatever the outcome, or it would go on covering the store.
    EXPECT_FALSE(isOpen(eUI::LoadingMask));
}

TEST_P(ProviderTest, AVideoIsAlwaysAnswered) {
    EXPECT_EQ(NativeUtils::isCanAdShow(AdType::RewardVideo, 6, 0), GetParam() != Outcome::Absent);
    NativeUtils::showAd(AdType::RewardVideo, 6, 0);

    // The game knows two results only, so failed, cancelled and absent videos all count as
    // abandoned.
    const auto result = isGranted() ? CAdPlugin::eVideoResult::Watched : CAdPlugin::eVideoResult::Abandoned;
    EXPECT_TRUE(
        until([result] { return CUserData::instance().getAdSuccess(static_cast<int>(result)) == 1; }));
    EXPECT_FALSE(find("notice_text"));
}

TEST_P(ProviderTest, AShareIsAlwaysAnsweredAndSavedOnlyWhenGranted) {
    engine::files().write("result.png", "picture");
    auto& sharing = plugin<CSharePlugin>();
    std::vector<ShareResult> results;
    sharing.setShareType(ShareType::Result);
    const engine::Subscription listening =
        sharing.setShareOverCallback([&](ShareResult result, SharePlatform) { results.push_back(result); });

    NativeUtils::socialShare("", "", "result.png", 5);
    // A picture that does not exist fails even when the provider grants shares.
    NativeUtils::socialShare("", "", "missing.png", 5);
    // The answers must not come from inside the call. They follow by the next frame, in the order
    // of the requests.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(frames(1));

    EXPECT_THAT(results,
                ElementsAre(isGranted() ? ShareResult::Shared : ShareResult::Failed, ShareResult::Failed));
    EXPECT_EQ(std::filesystem::exists(profile() / "shares"), isGranted());
}

TEST_P(ProviderTest, OnlyALetterThatWasWrittenIsAnnounced) {
    int announcements = 0;
    const engine::Subscription listening =
        engine::notifications().observe(notification::kAwardClosed, [&] { ++announcements; });
    NativeUtils::sendEmail("a@example.org", "Subject", "Body");
    ASSERT_TRUE(frames(20));

    // Only a written letter brings up a notice, so the press itself succeeds just in that case.
    EXPECT_EQ(press("notice_ok"), isGranted());
    // Counted after the press, so an announcement made on closing the notice is included.
    EXPECT_EQ(announcements, isGranted() ? 1 : 0);
}

// Pending is left out because the fixture gives its outcome to videos, shares and mail too, and
// the settings allow it for purchases alone.
INSTANTIATE_TEST_SUITE_P(EveryOutcome, ProviderTest,
                         ::testing::Values(Outcome::Granted, Outcome::Failed, Outcome::Cancelled,
                                           Outcome::Absent));

} // namespace
} // namespace melorune
