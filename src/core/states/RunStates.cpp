/*
 * Puts a song or a hall challenge on screen. Both states go through load, which prepares the
 * textures, fetches the level and then runs the loaded handler of that kind of run. The handler
 * pushes the battle HUD, sets up the BattleField, swaps the scene for the board and finally writes
 * the archive record. The handlers are static and take the level as an argument, so they need
 * nothing from the state object.
 */
#include "core/states/RunStates.h"

#include "analytics/records/CBattleArchive.h"
#include "battle/model/BattleField.h"
#include "battle/views/BattleMainLayer.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "core/GameEngine.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CLevelRecord.h"
#include "data/player/CUserData.h"
#include "engine/render/TextureCache.h"
#include "ui/UIManager.h"
#include "ui/screens/home/UIInfo.h"

namespace melorune {
namespace {

constexpr int kPlainScoreType = 1;

// Both callers set up the BattleField before this. The new board is created before the old layers
// are popped, and the local variable holds it until RunScene takes over.
void showBoard() {
    const auto board = BattleMainLayer::create();
    GameEngine::instance().PopShadowLayer();
    GameEngine::instance().PopScene();
    GameEngine::instance().RunScene(board);
}

void archive(const CLevelInfo& level, bool arena) {
    auto& record = CBattleArchive::instance();
    record.BeginWriteArchive();
    record.setaction(PlayAction::LevelLoaded);
    // A hall run puts the stored current song here. Neither play table sends the field: both read the level
    // of the player when they report.
    record.setplayer_level(arena ? CUserData::instance().GetCurLevel()
                                 : CUserData::instance().getUserLevel());
    record.setmusic_id(level.Id);
    record.setarena(arena);
    // The value for a level without a stored record; the branch below replaces it when there is
    // one.
    record.setpass_record(PassState::NotPassed);
    if (const CLevelRecord* best = logic().GetLevelRecord(level.Id)) {
        record.setpass_record(passStateOfGrade(best->grade));
        record.setmax_star(best->grade);
        record.setmax_score(best->bestScore);
    }
    if (const CLevel* entry = CLevelManager::instance().GetLevel(level.Id)) {
        record.setmusic_name(entry->music.getMusicName());
    }
    record.setscore_type(kPlainScoreType);
    record.EndWriteArchive();
}

} // namespace

void RunLoadingState::onPause(bool arena) {
    // A pause counts as a return to the game: what has waited long enough since the last absence wakes.
    GameClient::instance().AwakeGame();
    // That holds the board only after an absence of some length; a pause must hold it at any time.
    BattleField::getInstance().interrupt();
    // Pausing again while the dialog is open must not put a second one on top of it.
    if (!UIManager::instance().GetUI(eUI::Pause)) {
        UIManager::instance().open(eUI::Pause, arena);
    }
}

void RunLoadingState::load(void (*onLoaded)(const CLevelInfo&)) const {
    loadRes();
    // The level is captured by value and the handler is a plain function pointer, so the callback
    // stays valid even if it runs after load has returned or this state is gone.
    auto proceed = [onLoaded, level = CLevelManager::instance().LoadLeve(m_levelId)] { onLoaded(level); };
    if (UIInfo* const topBar = UIManager::instance().find<UIInfo>()) {
        topBar->bindHPDecreaseCallback(std::move(proceed));
    } else {
        proceed();
    }
}

void RunLoadingState::loadRes() {
    // Comes before the sheets are added: nothing draws from those yet, so a later cleanup could
    // count them as unused.
    engine::textures().dropUnused();
    for (const char* sheet : {"gameImage/1.plist", "ResultRes.plist", "Plist_bonus.plist"}) {
        engine::textures().addSheet(sheet);
    }
    // Low-end devices do without this sheet, so whatever draws from it must manage when it is
    // absent.
    if (!GameClient::isLowEndDevice()) {
        engine::textures().addSheet("Plist_particle_bgani.plist");
    }
}

void CGameBattleState::loadBattle() const {
    // This may return with the board already up, or with the handler still waiting for the top
    // bar. The two steps below can therefore run after or before onBattleLevelLoaded.
    load(onBattleLevelLoaded);
    CLevelManager::instance().setRelocatesList(UIManager::instance().GetLastShadowUI() != eUI::MusicTab);
    CUserData::instance().SetLastLevel(levelId());
}

void CGameBattleState::onBattleLevelLoaded(const CLevelInfo& level) {
    UIManager::instance().Push(eUI::BattleHud);
    const CLevelRecord* const best = logic().GetLevelRecord(level.Id);
    // The bonus stage is offered until the player holds three stars: no record or a best grade of
    // 2 gives true, a grade of 3 or more gives false.
    const bool withBonusStage = best == nullptr || best->grade < kStarGrades;
    BattleField::getInstance().setupData(level, false, withBonusStage);
    showBoard();
    archive(level, false);
}

void CGameArenaState::onArenaLevelLoaded(const CLevelInfo& hall) {
    UIManager::instance().Push(eUI::BattleHud);
    // A hall run goes without the bonus stage, whatever the player's record there.
    BattleField::getInstance().setupData(hall, true, false);
    showBoard();
    archive(hall, true);
}

} // namespace melorune
