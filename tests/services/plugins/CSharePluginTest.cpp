#include "services/plugins/CSharePlugin.h"

#include "services/ServicesTest.h"

namespace melorune {
namespace {

using namespace std::string_literals;

class CSharePluginTest : public ServicesTest {
protected:
    static CSharePlugin& sharing() { return plugin<CSharePlugin>(); }
};

TEST_F(CSharePluginTest, AResultGoesToTheJavaSideAndItsOutcomeToTheScreenUntilAReset) {
    std::vector<SharePlatform> heard;
    const auto handler =
        sharing().setShareOverCallback([&](ShareResult, SharePlatform to) { heard.push_back(to); });
    sharing().setShareScore("320");
    sharing().setShareSongName("Minuet");
    sharing().setShareFileName("result.png");
    sharing().share(SharePlatform::Facebook);
    sharing().shareCallback(ShareResult::Shared);

    sharing().setShareType(ShareType::Result);
    sharing().share(SharePlatform::Twitter);
    sharing().shareCallback(ShareResult::Failed);
    sharing().shareCallback(ShareResult::Shared);

    sharing().resetShareData();
    sharing().shareMain(SharePlatform::Invite);
    sharing().shareCallback(ShareResult::Shared);

    EXPECT_EQ(java().calls("socialShare"), (Calls{{"320"s, "Minuet"s, "result.png"s, 4}}));
    EXPECT_EQ(heard, std::vector(2, SharePlatform::Twitter));
}

TEST_F(CSharePluginTest, ChancesAndTheSettingsInvitationReturnJustAfterMidnight) {
    tick();
    sharing().reduceChance();
    EXPECT_TRUE(sharing().haventSharedSettingToday());
    sharing().saveTodaySettingTime();

    relaunchAt(1, 0);
    tick();
    EXPECT_EQ(sharing().energyChance(), 4);
    EXPECT_FALSE(sharing().haventSharedSettingToday());
    wait(1);
    EXPECT_EQ(sharing().energyChance(), 5);
    EXPECT_TRUE(sharing().haventSharedSettingToday());
}

TEST_F(CSharePluginTest, ADayOfSharingCountsFromTheMidnightOfTheStoredTime) {
    using Stored = void (*)(std::int64_t);
    using Test = bool (CSharePlugin::*)() const;
    const std::pair<Stored, Test> kinds[] = {
        {[](std::int64_t time) { user().SetEnergyShareTime(time); }, &CSharePlugin::haventSharedEnergyToday},
        {[](std::int64_t time) { user().SetSettingShareTime(time); },
         &CSharePlugin::haventSharedSettingToday},
        {[](std::int64_t time) { user().SetMainShareTime(time); }, &CSharePlugin::haventSharedMainToday},
        {[](std::int64_t time) { user().SetResultShareTime(time); }, &CSharePlugin::haventSharedResultToday},
    };
    // Stored in the afternoon of day 0: counted from that hour, no day would end before day 1's afternoon.
    for (const auto& [store, test] : kinds) {
        store(timeAt(0, 15));
    }
    relaunch();
    const std::pair<std::int64_t, bool> moments[] = {
        {timeAt(0, 23), false},
        {timeAt(1, 0), false},
        {timeAt(1, 0) + 1, true},
        {timeAt(1, 10), true},
    };
    for (const auto& [moment, over] : moments) {
        setClock(moment);
        for (const auto& [store, test] : kinds) {
            EXPECT_EQ((sharing().*test)(), over) << moment - timeAt(0, 0);
        }
    }
}

} // namespace
} // namespace melorune
