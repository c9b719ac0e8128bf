#pragma once

#include "core/TopBarInfo.h"
#include "data/player/CUserData.h"
#include "rig/Environment.h"
#include "services/plugins/LevelUpInfo.h"
#include "support/EngineTest.h"
#include "support/Require.h"
#include "ui/eUI.h"

#include <map>
#include <string>
#include <utility>

namespace melorune {

/// The plugins over small tables, installed and launched at 10:00 on day 0. The top bar is open; it and every
/// other screen is a stand-in that only notes the records it is handed. Local time is nine hours east of UTC,
/// so that a local midnight is no UTC midnight.
class ServicesTest : private TimeZone, public EngineTest {
protected:
    using Calls = std::vector<JavaArguments>;

    ServicesTest();

    static CUserData& user() { return CUserData::instance(); }
    static eUnlockFlag stateOf(int levelId);

    static std::int64_t timeAt(int day, int hour);
    static std::int64_t now() { return engine::clock::unixSeconds(); }
    static void setClock(std::int64_t time) { engine::clock::setByHand(time); }

    /// One frame of the plugins, at once or that much later.
    static void tick() { wait(0); }
    static void wait(int seconds);

    /// Quits, and starts again on the same profile.
    void relaunch();
    void relaunchAt(int day, int hour);

    static void open(eUI screen);
    static bool isOpen(eUI screen);
    /// What the screen was handed since the last call.
    std::vector<TopBarInfo> takeNews(eUI screen) { return std::exchange(m_inboxes[screen].news, {}); }
    /// The last of that; the test fails when the screen was handed nothing.
    TopBarInfo takeLastNews(eUI screen) {
        return backOf(takeNews(screen), "news for screen " + std::to_string(static_cast<int>(screen)));
    }
    const std::vector<LevelUpInfo>& levelUpsOf(eUI screen) { return m_inboxes[screen].levelUps; }

private:
    struct Inbox {
        std::vector<TopBarInfo> news;
        std::vector<LevelUpInfo> levelUps;
    };
    class StandIn;
    class StandInFactory;

    void launch();

    std::map<eUI, Inbox> m_inboxes;
};

} // namespace melorune
