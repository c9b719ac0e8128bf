#include "services/plugins/CGameCenterPlugin.h"

#include "core/Deployment.h"
#include "services/ServicesTest.h"

namespace melorune {
namespace {

using namespace std::string_literals;
using CGameCenterPluginTest = ServicesTest;

TEST_F(CGameCenterPluginTest, AScoreWaitsForASuccessfulSignInAndIsPostedOnce) {
    deployment().beginnerLeaderboardId = "first";
    deployment().skilledLeaderboardId = "second";
    auto& gameCentre = plugin<CGameCenterPlugin>();

    gameCentre.postScore(901, 7.5f);
    gameCentre.notifyResult(false);
    EXPECT_TRUE(java().calls("submitScore").empty());
    gameCentre.notifyResult(true);
    java().answer("isSignedIn", true);
    gameCentre.postScore(902, 9.25f);
    gameCentre.notifyResult(true);

    EXPECT_EQ(java().calls("signIn").size(), 1U);
    EXPECT_EQ(java().calls("submitScore"), (Calls{{"first"s, 7.5f}, {"second"s, 9.25f}}));
}

} // namespace
} // namespace melorune
