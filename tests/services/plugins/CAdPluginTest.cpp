/*
 * Plays videos through CAdPlugin and checks chances, rewards and handlers. The fake Java side says
 * whether an ad can be shown, and the test reports the end of a video itself by calling
 * _onVideoOver. Counts and cap times are kept in the user data, so a relaunch shows what was
 * really stored.
 */
#include "services/plugins/CAdPlugin.h"

#include "services/ServicesTest.h"

namespace melorune {
namespace {

using Point = CAdPlugin::eVideoPoint;
using Result = CAdPlugin::eVideoResult;
using Status = CAdPlugin::AdStatus;

class CAdPluginTest : public ServicesTest {
protected:
    CAdPluginTest() { java().answer("canAdShow", true); }

    static CAdPlugin& ads() { return plugin<CAdPlugin>(); }

    /// Watches up to `limit` videos, and returns their rewards.
    static std::vector<int> watch(Point point, std::size_t limit = 20) {
        // Ends at the limit, when the chances run out, or when a video can't start. The reward is
        // read after the video's end has been reported, since that is when it is set for the video
        // just watched.
        std::vector<int> rewards;
        ads().setVideoPoint(point);
        while (rewards.size() < limit && ads().hasVideoChance() && ads().playVideo(AdScene::HomeVideoCard)) {
            ads()._onVideoOver(Result::Watched);
            rewards.push_back(ads().getCurReward());
        }
        return rewards;
    }
};

TEST_F(CAdPluginTest, ChancesRunOutAndReturnAtMidnightAcrossRestarts) {
    // Five videos use up LifeStore. Four on FreeDiamonds leave one chance, which the end of the
    // test finds again after midnight.
    EXPECT_EQ(watch(Point::LifeStore), std::vector(5, 2));
    EXPECT_EQ(ads().CheckAds(), Status::NoChanceLeft);
    EXPECT_EQ(ads().GetAdLastTime(Point::LifeStore), now());
    EXPECT_EQ(watch(Point::FreeDiamonds, 4), std::vector(4, 1));

    // One second before the next local midnight the point is still closed, even after a relaunch;
    // wait(1) then reaches midnight.
    setClock(timeAt(1, 0) - 1);
    relaunch();
    EXPECT_TRUE(watch(Point::LifeStore).empty());
    wait(1);
    EXPECT_EQ(ads().CheckAds(), Status::Ready);

    // An abandoned video stores the cap times; the counts must have been stored with the reset.
    ads().playVideo(AdScene::LifeStore);
    ads()._onVideoOver(Result::Abandoned);
    // FreeDiamonds comes first and keeps its 4, while LifeStore is back at 0. The abandoned video
    // used no chance.
    EXPECT_EQ(user().GetVideoAdCount(), "4;0");
    relaunch();
    EXPECT_EQ(watch(Point::LifeStore).size(), 5U);
    EXPECT_EQ(watch(Point::FreeDiamonds).size(), 1U) << "a point that is not used up keeps its count";
}

TEST_F(CAdPluginTest, APointUsedUpWithoutACapTimeOpensAgain) {
    // All five FreeDiamonds chances are used, but no cap time says when. The point must not stay
    // closed for want of one.
    user().SetVideoAdCount("5;0");
    relaunch();
    EXPECT_EQ(watch(Point::FreeDiamonds).size(), 5U);
}

TEST_F(CAdPluginTest, ShortRemoteListsOfferNothingBeyondTheirEnds) {
    java().setRemote("video_total_chance", std::string("3"));
    java().setRemote("video_reward", std::string("4|7"));
    relaunch();
    EXPECT_EQ(ads().getNextReward(), 0) << "no point is selected yet";
    // The chance list has one entry, so FreeDiamonds gets 3 videos and LifeStore none. The reward
    // list has two, so the third video pays 0.
    EXPECT_EQ(watch(Point::FreeDiamonds), (std::vector{4, 7, 0}));
    EXPECT_TRUE(watch(Point::LifeStore).empty());
}

TEST_F(CAdPluginTest, AVideoCountsAndPaysOnThePointThatItWasStartedFor) {
    int paid = 0;
    const auto handler = ads().setVideoOverCallback([&](Result) { paid += ads().getCurReward(); });
    ads().setVideoPoint(Point::LifeStore);
    ads().playVideo(AdScene::LifeStoreForLevel);
    // Switching the point during the video changes neither its count nor its reward: LifeStore's
    // count rises to 1 and 2 is paid.
    ads().setVideoPoint(Point::FreeDiamonds);
    ads()._onVideoOver(Result::Shown);
    ads()._onVideoOver(Result::Watched);
    EXPECT_EQ(java().calls("showAd"), (Calls{{1, 2, 0}}));
    EXPECT_EQ(user().GetVideoAdCount(), "0;1");

    // A second report for the same video pays nothing more.
    ads()._onVideoOver(Result::Watched);
    EXPECT_EQ(paid, 2);
}

TEST_F(CAdPluginTest, AScreenWithdrawsOnlyItsOwnHandler) {
    std::string heard;
    auto card = ads().setVideoOverCallback([&](Result) { heard += "card "; });
    engine::Subscription dialog;
    const auto store = ads().setVideoOverCallback([&](Result) {
        dialog = ads().setVideoOverCallback([&](Result) { heard += "dialog "; });
        heard += "store ";
    });
    // The store's handler has replaced the card's by now, so this late cancel must leave it in
    // place.
    card.cancel();
    ads()._onVideoOver(Result::Abandoned);
    // The dialog took over while the store's handler was running. It doesn't hear that same event,
    // and cancelling it doesn't bring the store's handler back.
    EXPECT_TRUE(dialog.active());
    dialog.cancel();
    ads()._onVideoOver(Result::Abandoned);
    EXPECT_EQ(heard, "store ");
}

TEST_F(CAdPluginTest, WithoutAVideoThePlayerGetsAToast) {
    java().answer("canAdShow", false);
    EXPECT_EQ(ads().CheckAds(), Status::NoAd);
    EXPECT_FALSE(ads().playVideo(AdScene::LifeStore));
    // The text comes from the RecoverToast row of the test's language table.
    EXPECT_EQ(java().calls("toastTip"), (Calls{{std::string("No video")}}));
    EXPECT_TRUE(java().calls("showAd").empty());
}

TEST_F(CAdPluginTest, TheTimeCheckRefusesAdsUntilAServerHasVouchedForTheClock) {
    // Switches the time check on. No server time has arrived, so ads are refused although the Java
    // side could show one.
    java().setRemote("LockIn_time", 1);
    EXPECT_EQ(ads().CheckAds(), Status::NoAd);
}

} // namespace
} // namespace melorune
