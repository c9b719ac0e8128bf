#include "services/plugins/CPluginManager.h"

#include "services/plugins/CEconomyPlugin.h"

#include "services/ServicesTest.h"

namespace melorune {
namespace {

using CPluginManagerTest = ServicesTest;

class CountingPlugin : public IPlugin {
public:
    CountingPlugin(std::string_view kind, int& frames) : m_kind(kind), m_frames(frames) {}

    std::string_view GetKind() const override { return m_kind; }
    void Update(float) override { ++m_frames; }

private:
    std::string_view m_kind;
    int& m_frames;
};

TEST_F(CPluginManagerTest, KnowsThirteenPluginsByTheirExactNames) {
    const CPluginManager& plugins = CPluginManager::instance();
    for (const char* kind : {"Exp", "Sing In", "Energy", "Unlock", "Economy", "WorldRank", "Share", "Hall",
                             "Rate", "GameCenter", "Ad", "Recharge", "Track"}) {
        EXPECT_NE(plugins.GetPlugin(kind), nullptr) << kind;
    }
    for (const char* kind : {"Diamond", "Signin", ""}) {
        EXPECT_EQ(plugins.GetPlugin(kind), nullptr) << kind;
    }
}

TEST_F(CPluginManagerTest, TicksAnAddedPluginUntilItIsRemovedButNeverASecondOfAKind) {
    CPluginManager& plugins = CPluginManager::instance();
    int added = 0;
    int duplicate = 0;
    plugins.registerPlugin(nullptr);
    plugins.registerPlugin(std::make_unique<CountingPlugin>("Diamond", added));
    plugins.registerPlugin(std::make_unique<CountingPlugin>("Energy", duplicate));
    tick();
    plugins.unRegisterPlugin("Diamond");
    tick();

    EXPECT_EQ(added, 1);
    EXPECT_EQ(duplicate, 0);
}

TEST_F(CPluginManagerTest, TheGamesOwnPluginsCannotBeTakenAway) {
    CPluginManager::instance().unRegisterPlugin("Economy");
    ASSERT_NE(CPluginManager::instance().GetPlugin("Economy"), nullptr);
    plugin<CEconomyPlugin>().GainGold(5);
    EXPECT_EQ(plugin<CEconomyPlugin>().GetCurGold(), 5);
}

} // namespace
} // namespace melorune
