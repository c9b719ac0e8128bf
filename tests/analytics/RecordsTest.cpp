/*
 * Calls the report functions as the game does and compares the rows that the collector decodes. A
 * report function fills a record, which travels through KVexloWarper to the collector; expectRows
 * then waits for the rows and matches just the columns it is given. Many expectations concern what
 * lasts between calls: some records carry columns into the next report while others start blank,
 * so the order of the calls within a test is part of what it checks.
 */
#include "analytics/CScheduleReporter.h"
#include "analytics/KVexloWarper.h"
#include "analytics/NetWorkManager.h"
#include "analytics/records/CAdsDataArchive.h"
#include "analytics/records/CBattleArchive.h"
#include "analytics/records/CDiamondBuyArchive.h"
#include "analytics/records/CEonomyArchive.h"
#include "analytics/records/CLifeArchive.h"
#include "analytics/records/CMusicDataArchive.h"
#include "analytics/records/CMusicMixActionArchive.h"
#include "analytics/records/CPlayerDataArchive.h"
#include "analytics/records/CUIShowArchive.h"
#include "analytics/tables/ReportTables.h"
#include "core/GameClient.h"
#include "data/CDataManager.h"
#include "data/player/CLevelRecord.h"
#include "data/player/CUserData.h"
#include "engine/io/Text.h"
#include "services/plugins/SharePlatform.h"
#include "support/Collector.h"
#include "support/EngineTest.h"
#include "support/Require.h"

namespace melorune {
namespace {

/// Fills the real records and looks at what the collector decodes with the shipped format file.
class RecordsTest : public EngineTest {
protected:
    /// Expects exactly these rows, in any order. Each names the values that matter, as "key=value,...".
    void expectRows(const std::string& table, const std::vector<std::string>& expected) {
        // Columns that are not named may hold anything, but the number of rows must match. Commas
        // and equals signs separate, so a value cannot contain either; "key=" expects an empty
        // value.
        std::vector<testing::Matcher<Collector::Row>> matchers;
        for (const std::string& text : expected) {
            std::vector<std::pair<const std::string, std::string>> values;
            for (const std::string& pair : engine::split(text, ',')) {
                const auto sides = engine::split(pair, '=');
                values.emplace_back(sides.at(0), sides.at(1));
            }
            matchers.push_back(testing::IsSupersetOf(values));
        }
        EXPECT_THAT(m_collector.waitForRows("quorvelin2_" + table, expected.size()),
                    testing::UnorderedElementsAreArray(matchers));
    }

    static CUserData& user() { return CUserData::instance(); }

    Collector m_collector;
};

TEST_F(RecordsTest, EveryRowCarriesTheTimeAndTheNetworkBehindThePublicRecord) {
    java().answer("getMcc", "026");
    java().answer("getNetWork", "2");
    const auto report = [] {
        const Quorvelin_BattleBehavir row;
        KVexloWarper::instance().reportData(row.tableName(), row.getData());
    };
    report();
    // The public record comes from the library itself, ahead of the one row that was reported.
    expectRows("public", {"mcc=026,prodid=66,root=0,capi=15,serial=0"});
    NetWorkManager::instance().notify(5);

    std::tm morning{};
    ASSERT_NE(strptime("2016-03-03 09:05:07", "%F %T", &morning), nullptr);
    // Lets mktime work out whether daylight saving applies, so that the local time stays 09:05:07
    // in any zone.
    morning.tm_isdst = -1;
    engine::clock::setByHand(std::mktime(&morning));
    report();
    // player_time has no leading zeros. The network column is one below the number given: 2
    // arrives as 1, and 5 as 4.
    expectRows("player", {"uptime=1749643200,use_nun=,network=1", "player_time=2016-03-03 9:5:7,network=4"});
}

TEST_F(RecordsTest, ASongRunExtendsOneRecord) {
    user().setUserLevel(4);
    user().SetCurCoin(70000);
    CBattleArchive& run = CBattleArchive::instance();
    run.BeginWriteArchive();
    // A row travels as "key=value&..." text, so an ampersand in a name would start a new column.
    // It arrives as a plus sign, while the "=" may stay, since a value runs to the next ampersand.
    run.setmusic_name("Air & state=9 é");
    run.setmusic_score(321);
    reportContinueOffer(PlayAction::DiamondOfferOpened, 2);
    reportResultGift(PlayAction::SongGiftShown, false, 17);
    reportPlay(PlayAction::SongInterstitial);

    // The gift row stands apart: it has no name or score of the run and leaves its music_id2 of 17
    // behind. The last row has the run's score of 321 again, and the state 2 of the first.
    expectRows("musicplay", {"action=21,state=2,player_level=4,life_num=-1,coin_num=70000",
                             "action=26,music_id2=17,music_score=0,music_name=",
                             "action=160,music_score=321,music_id2=0,state=2"});
    // Checked apart from the others because the name contains an equals sign, which expectRows
    // would split.
    EXPECT_THAT(m_collector.rows("quorvelin2_musicplay"),
                testing::Contains(testing::Contains(testing::Pair("music_name", "Air + state=9 é"))));
}

TEST_F(RecordsTest, AHallRunReportsSpeedsThatCarryIntoTheNextRun) {
    CBattleArchive& run = CBattleArchive::instance();
    run.setarena(true);
    run.setmusic_id(901);
    run.setSpeed(3.5f);
    // Sent with six significant digits, so it arrives as 12.3457.
    run.setbest_speed(12.3456789f);
    run.setdeadtiles_num(40);
    run.setmusic_time1(33);
    reportContinueOffer(PlayAction::RunOver, 3);
    // Clears the hall id and the play time, but the speeds and the dead tiles remain, as the
    // second row shows.
    run.BeginWriteArchive();
    run.setarena(true);
    reportPlay(PlayAction::LevelLoaded);

    expectRows("hallplay",
               {"action=6,hall_id=901,music_score=3.5,max_score=12.3457,play_time1=33,state=0,palyer_level=1",
                "action=1,hall_id=0,music_score=3.5,max_score=12.3457,play_time1=0,deadtiles_num=40"});
}

TEST_F(RecordsTest, ScreensAndCards) {
    reportScreen(ShowTab::LifeStore, CUIShowArchive::convertAction(SharePlatform::Twitter),
                 ShowAction::Shown);
    reportFirstPurchase(ShowArea::FirstPurchaseDialog, ShowAction::Closed);
    // Without a tab nothing is sent, so the seven calls here make six rows.
    reportDiamondSongCard(ShowTab::None, 8, "Unseen", ShowAction::Tapped, SongCardState::Locked);
    reportDiamondSongCard(ShowTab::Home, 8, "Air", ShowAction::SongBought, SongCardState::Bought);
    // Repeats the tab and area of the reportScreen call above with a new action, although two
    // other reports came between.
    reportScreenAgain(ShowAction::Tapped);
    reportGoldSongCard(ShowTab::SongList, 9, "Jig", SongCardState::Locked);
    reportVideoCard(ShowAction::VideoNotRewarded, 2, -1);
    expectRows("tabshow",
               {"tab=800,area1=7003,action=1,source=0,music_name=null,site=0", "tab=0,area1=1002,action=4",
                "tab=200,area1=2001,action=3,music_id=8,music_type=3", "tab=800,area1=7003,action=2",
                "tab=300,area1=0,action=2,music_name=Jig,music_type=2",
                "tab=200,area1=2501,action=4,click_num=2,gain_num=-1,music_id=0"});

    reportSong(CardOrigin::SongList, {.levelId = 5, .songId = 105, .name = "Air", .onSale = true},
               SongAction::Viewed, 3);
    expectRows("buymusicdata",
               {"source=2,music_id=5,music_id2=105,music_name=Air,num=3,music_type=1,action=1"});

    reportAd(AdScene::HomeVideoCard, AdAction::ChanceChecked, AdChance::StatusChanged, AdShortage::NoAd);
    reportMoreDiamondsAd(AdScene::HallResult, AdAction::Watched);
    expectRows("adddata",
               {"scene=5,action=0,gain_type=1,askwindow_num=2,askwindow=0", "scene=14,action=6,askwindow=1"});
}

TEST_F(RecordsTest, StoreStepsExtendTheRecordOfTheOpening) {
    // Each step keeps what the earlier ones filled in: source 4 comes from here, the package from
    // the tap, and only the purchase adds the 600 diamonds. The blank record at the end has none
    // of them.
    reportDiamondStoreOpened(Diamond_SouceFrom::SongCard, true);
    reportDiamondPackTapped(2, "pack.two");
    reportDiamondPurchase(600, true);
    reportBlankDiamondRecord();
    expectRows("diamond",
               {"action=2,source=4,source_type=1", "action=3,source=4,package_id=2,gp_key=pack.two",
                "action=4,source=4,package_id=2,gp_key=pack.two,diamond_num=600",
                "action=4,source=0,package_id=0,gp_key=,diamond_num=0,source_type=0"});

    CEonomyArchive gold;
    gold.reportOpened(true);
    gold.reportPurchase(2);
    expectRows("coin", {"action=1,source=2,coin_type=0", "action=1,source=2,coin_type=2"});

    CLifeArchive::instance().setPendingSource(CLifeArchive::eLifeArchSourceType::Player);
    // Ending the archive sends no row of its own; the three rows below come from the three reports
    // that follow.
    CLifeArchive::instance().EndWriteArchive();
    reportLifePack(1, 10, true);
    reportLifePack(3, 50, false);
    reportLifeVideoRewarded(true);
    expectRows("life", {"state=1,source=1,package_id=1,life2_num=10", "state=2,source=2,package_id=3",
                        "state=3,source=1,package_id=4,life2_num=5"});
}

TEST_F(RecordsTest, TheMixersReports) {
    reportTone(MixAction::ToneRowTapped, true);
    // The decode time stays in the record, so the tone report after it also carries 35.
    reportDecodeTime(MixState::NotMixing, 35);
    reportTone(MixAction::ToneSwitched, false);
    expectRows("mixaction", {"action=0,state=1,decotime=0", "action=5,state=2,decotime=35",
                             "action=2,state=2,decotime=35"});

    // Fields left out of the initializer still make columns: matchcfg arrives as 0.
    reportMixError({.error = "3", .device = "desk", .mixgap = "131077"});
    expectRows("mixerror", {"error=3,device=desk,mixgap=131077,matchcfg=0"});
}

TEST_F(RecordsTest, OnlyTheTwoTonesAreReported) {
    // The tones are 0 and 1, so only the last of these values gives a row.
    for (const int tone : {2, -1, 1}) {
        reportTone(MixAction::ToneRowTapped, tone);
    }
    expectRows("mixaction", {"action=0,state=1"});
}

TEST_F(RecordsTest, ASnapshotListsBoughtSongsAndStartsANewPeriod) {
    user().SetVideoAdCountStat(3);
    user().setreLifeSuccess(2);
    user().setHallSpeed(901, 12);
    reportPlayerData(PlayerMoment::StartUp);
    // Without a game flow no snapshot is taken, so the counter must not be reset either.
    EXPECT_EQ(user().GetVideoAdCountStat(), 3) << "There is no game flow yet";

    const int gold = static_cast<int>(LockKind::Gold);
    writeAsset("res/DB/level.csv", engine::format("Id,Mid,Type,Lock\n1,101,1,%d\n2,102,1,%d\n", gold, gold));
    writeAsset("res/DB/music_json.csv", "Id,Mid\n");
    CDataManager::instance().registerTables();
    GameClient::instance().initManager();
    // Both songs are locked for gold, but only level 2 is bought, so the list holds its Mid alone,
    // as "102+".
    requireRecord(2).unlockState = eUnlockFlag::BoughtWithGold;

    reportPlayerData(PlayerMoment::StartUp);
    // The snapshot before this one began a new period, so cd_num falls from 3 to 0.
    reportPlayerData(PlayerMoment::Leaving);
    expectRows("playerdata",
               {"inout_type=1,cd_num=3,revival_suc_num=0,maxscore_beginner=12,rate_state=2,buymusic_id=102+",
                "inout_type=2,cd_num=0"});
}

TEST_F(RecordsTest, ForegroundTimeIsReportedTwiceAfterTenSecondsAway) {
    CScheduleReporter& reporter = CScheduleReporter::instance();
    reporter.init();
    stepSeconds(30);
    reporter.prepareToReport();
    // Back after 5 seconds, short of the ten that a report needs, so this absence sends nothing.
    stepSeconds(5);
    reporter.endReport();
    stepSeconds(45.9);
    // This is 80.9 seconds after the start, of which 5 were spent away: 75.9, reported as 75. The
    // two rows follow 10 and 20 seconds later, at 90.9 and 100.9, hence the start times ending in
    // 290 and 300. The remaining time away adds no third.
    reporter.prepareToReport();
    stepSeconds(45);
    // Flags are sent as 1 for true and 2 for false, so this row has firstplay=2 and firstplay2=1.
    KVexloWarper::instance().reportTime(false, true, 1000, MixState::Mixing);

    expectRows("gameshow", {"survival_time=75,starttime=1749643290,firstplay=1,firstplay2=2,source=2",
                            "survival_time=75,starttime=1749643300",
                            "firstplay=2,firstplay2=1,installtime=1000,state=1"});
}

} // namespace
} // namespace melorune
