/*
 * Writes small CSV tables into the sandbox, sets the clock, and launches the managers with a
 * factory that makes a StandIn for each screen. A StandIn copies the records it is handed into the
 * fixture's Inbox for its screen, where takeNews and levelUpsOf read them. The inboxes belong to
 * the fixture, so they outlive the screens and a relaunch.
 */
#include "services/ServicesTest.h"

#include "core/CLogic.h"
#include "core/GameClient.h"
#include "core/GameEngine.h"
#include "core/Xtime.h"
#include "data/CDataManager.h"
#include "data/player/CLevelRecord.h"
#include "services/plugins/CPluginManager.h"
#include "ui/SimpleFactory.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace melorune {
namespace {

constexpr int kSecondsPerHour = 3600;
/// 11 June 2025, 00:00 at UTC+9.
constexpr std::int64_t kFirstMidnight = 1'749'567'600;

// Each pair is a file name under res/DB and its CSV text. The tests compute with these numbers,
// such as 0.7 gold a point up to 100. Levels other than 1 and 901 end after NeedStar and so give
// no rewards.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"level",
     "Id,Mid,Type,Musiclevel,Lock,NeedLv,NeedStar,RewarGoalFirst,Rewar1Exp,Rewar2ExpFirst,Rewar3Exp\n"
     "1,1,1,1,1,1,0,25,1,2,4\n"
     "2,2,1,1,1,2,0\n3,3,1,1,1,3,0\n4,4,1,1,1,4,0\n"
     "5,5,1,1,3,0,0\n6,6,1,1,3,0,6\n7,7,1,1,3,0,9\n"
     "801,801,2,1,2,1,0\n703,703,2,1,13,1,0\n701,701,2,1,13,1,0\n"
     "901,901,3,1,1,2,0,25,1,2,4\n902,902,3,1,1,4,0\n"},
    {"music_json", "Id,Mid\n"},
    {"language", "A,B,C,D,TID,EN\n,,,,RecoverToast,No video\n"},
    {"lv", "lv,exp,RewarGold,RewarLife\n1,100,10,2\n2,200,20,3\n3,300,30,4\n"},
    {"life", "lv,Life,LifeRecovery\n1,10,600\n2,12,600\n3,15,600\n9,50,600\n"},
    {"exp", "Lv,Score,MaxScore,PvpMaxScore\n1,0.1,60,30\n"},
    {"gold", "Lv,Gold,MaxGold,PvpGold1,PvpMaxGold\n1,0.7,100,0.25,40\n"},
    {"task", "Continuouslanding,award,life,gold,exp\n"
             "1,1,1,10,1\n2,2,2,20,2\n3,3,3,30,3\n4,1,4,40,4\n5,2,5,50,5\n6,3,6,60,6\n7,2,7,70,7\n"},
};

} // namespace

class ServicesTest::StandIn : public UIBase {
public:
    explicit StandIn(Inbox& inbox) : m_inbox(inbox) {}

    // Records of other types are ignored.
    void Notify(Payload record) override {
        if (const auto* const news = record.as<TopBarInfo>()) {
            m_inbox.news.push_back(*news);
        } else if (const auto* const levelUp = record.as<LevelUpInfo>()) {
            m_inbox.levelUps.push_back(*levelUp);
        }
    }

private:
    Inbox& m_inbox;
};

class ServicesTest::StandInFactory : public AbstractFactory {
public:
    explicit StandInFactory(std::map<eUI, Inbox>& inboxes) : m_inboxes(inboxes) {}

    engine::Ref<UIBase> createProduct(eUI id) const override {
        // Indexing creates the inbox on first use. A std::map doesn't move its elements, so the
        // reference in the screen stays valid while other inboxes are added.
        return finish(engine::make<StandIn>(m_inboxes[id]), id);
    }

private:
    std::map<eUI, Inbox>& m_inboxes;
};

// POSIX zone strings count west of Greenwich as positive, so "EAST-9" is UTC+9.
ServicesTest::ServicesTest() : TimeZone("EAST-9") {
    for (const auto& [name, text] : kTables) {
        writeAsset(std::string("res/DB/") + name + ".csv", text);
    }
    // The clock comes before the install time, which is read from it, and both come before the
    // launch.
    setClock(timeAt(0, 10));
    user().SetInstallTime(static_cast<int>(now()));
    launch();
}

eUnlockFlag ServicesTest::stateOf(int levelId) {
    const CLevelRecord* const record = logic().GetLevelRecord(levelId);
    return record != nullptr ? record->unlockState : eUnlockFlag::None;
}

std::int64_t ServicesTest::timeAt(int day, int hour) {
    // For example, timeAt(0, 10) is 1749567600 + 36000 = 1749603600.
    return kFirstMidnight + day * Xtime::kSecondsPerDay + hour * kSecondsPerHour;
}

void ServicesTest::wait(int seconds) {
    // The clock moves first, so the plugins see the new time in their one update, which gets the
    // whole span as its step.
    engine::clock::advance(std::chrono::seconds(seconds));
    CPluginManager::instance().UpdataPlugin(static_cast<float>(seconds));
}

void ServicesTest::relaunch() {
    restart();
    launch();
}

void ServicesTest::relaunchAt(int day, int hour) {
    // The time changes before the quit, so the shutdown already runs at the new hour.
    setClock(timeAt(day, hour));
    relaunch();
}

void ServicesTest::open(eUI screen) {
    UIManager::instance().Push(screen);
}

bool ServicesTest::isOpen(eUI screen) {
    return UIManager::instance().GetUI(screen) != nullptr;
}

void ServicesTest::launch() {
    CDataManager::instance().registerTables();
    GameEngine::instance().RunEngine();
    UIManager::instance().setFactory(std::make_unique<StandInFactory>(m_inboxes));
    GameClient::instance().initManager();
    CPluginManager::instance();
    open(eUI::TopBar);
}

} // namespace melorune
