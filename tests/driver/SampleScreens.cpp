/*
 * Puts a chosen screen or card in front of a running game with made-up data in it. An id is first
 * turned into a sample, which may hold a way to bring the game to the right place and a way to
 * fill the view. Opening then goes in a fixed order: clear away the last card, approach, show,
 * fill. Screens go through the UIManager's stack, while cards are created singly and set on a
 * stand of their own.
 */
#include "driver/SampleScreens.h"

#include "core/CLogic.h"
#include "core/HomePageInfo.h"
#include "data/player/CLevelRecord.h"
#include "driver/Driver.h"
#include "engine/scene/Fill.h"
#include "services/plugins/CHallInfo.h"
#include "services/plugins/LevelUpInfo.h"
#include "ui/UIManager.h"
#include "ui/cards/SettingsRows.h"
#include "ui/screens/home/OlderMainScreens.h"
#include "ui/screens/home/SongViews.h"
#include "ui/screens/play/ShareDialogs.h"

namespace melorune {
namespace {

constexpr std::string_view kCardStandName = "card_stand";
constexpr engine::Color kNight{0x23, 0x27, 0x5A};
constexpr int kSong = 3;
constexpr int kHall = 901;
constexpr int kSampleMapLevels = 4;
constexpr int kSampleMapScore = 180;

/// How an id is shown when opening it is not enough.
struct Sample {
    /// Brings the game to where the screen can open.
    std::function<bool(Driver&)> approach{};
    /// Hands the screen or card its data.
    std::function<void(UIBase&)> fill{};
};

// The record moves into the closure because fill runs after sampleOf has returned. Notify receives
// it with the type given here, so that type has to be the one the view expects.
template <typename Record>
Sample showing(Record record) {
    return {.fill = [record = std::move(record)](UIBase& shown) { shown.Notify(record); }};
}

// The song's data is looked up, but its unlock state is overwritten, so the card looks the same
// whatever the profile has unlocked.
Sample songSample(int levelId, eUnlockFlag state) {
    CLevelInfo song = songForCard(levelId, CardOrigin::SongList);
    song.unlockState = state;
    return showing(song);
}

// Run and best values are set alike. The approach opens the board first, so that the result
// appears over a run as it does in play.
Sample resultSample(int levelId, int grade, float speed = 0) {
    CLevelRecord result;
    result.levelId = result.songId = levelId;
    result.songName = songForCard(levelId, CardOrigin::None).Name;
    result.runScore = result.bestScore = 246;
    result.runGrade = result.grade = grade;
    result.runSpeed = result.bestSpeed = speed;
    result.expGained = 24;
    result.goldGained = 35;
    Sample sample = showing(result);
    sample.approach = [](Driver& driver) { return driver.open(eUI::BattleHud); };
    return sample;
}

Sample hallSample(HallState state) {
    return showing(CHallInfo{.id = kHall,
                             .state = state,
                             .needLevel = 3,
                             .locked = state == HallState::Locked,
                             .hallNumber = HallNumber::Beginner});
}

// Three stars, two, one, and a level yet to be played; what a player has earned is kept.
void fillLevelMap(UIBase& map) {
    // With kStarGrades at 3, levels 1 to 4 get grades 3, 2, 1 and 0, and the last keeps a score of
    // 0. A level that has no record, or already has a score, is passed over.
    for (int id = 1; id <= kSampleMapLevels; ++id) {
        if (CLevelRecord* const record = logic().GetLevelRecord(id); record && record->bestScore == 0) {
            record->grade = std::max(kStarGrades + 1 - id, 0);
            record->bestScore = record->grade > 0 ? kSampleMapScore : 0;
        }
    }
    // The casts are unchecked. They hold because sampleOf uses this function for the level map
    // alone.
    static_cast<UIMaster&>(map).refresh(kSampleMapLevels);
    static_cast<UIMaster&>(map).flowLevel(1);
}

Sample sampleOf(eUI id) {
    // Tabs are reached by switching pages, so they are handled by category before the single ids.
    if (categoryOf(id) == UICategory::Tab) {
        return {.approach = [id](Driver& driver) { return driver.tab(id) && driver.until(id); }};
    }
    switch (id) {
    case eUI::TopBar:
        // The top bar is reached by way of the home tab, not by a push of its own.
        return {.approach = [](Driver& driver) { return driver.open(eUI::HomeTab); }};
    case eUI::BattleHud:
        return {.approach = [](Driver& driver) { return driver.level(1) && driver.until(eUI::BattleHud); }};
    case eUI::LevelMap:
        return {.fill = fillLevelMap};
    case eUI::Pause:
    case eUI::Relive:
        return {.approach = [](Driver& driver) { return driver.open(eUI::BattleHud); }};
    case eUI::Failure:
        return resultSample(kSong, 0);
    case eUI::Success:
        return resultSample(kSong, 5);
    case eUI::ResultLevelUp:
        return resultSample(kSong, 3);
    case eUI::HallPass:
    case eUI::ResultLevelUpHall:
        // Hall results are told by speed, so the grade stays 0 and a speed is given instead.
        return resultSample(kHall, 0, 6.125f);
    case eUI::LevelUp:
    case eUI::MusicUnlock:
        return showing(LevelUpInfo{
            .unlockedSongs = {{4, eUnlockFlag::JustOpenedByLevel}, {5, eUnlockFlag::JustOpenedByLevel}},
            .level = 2,
            .rewardGold = 20,
            .rewardLives = 1});
    case eUI::ShareChoose:
    case eUI::ShareAlbum:
        return showing(ShareRequest{.songName = "Ode to Joy", .songScore = "246"});
    case eUI::SharePicture:
        // The picture is taken from the success screen, which gets three seconds of game time
        // before sharing opens.
        return {.approach = [](Driver& driver) { return driver.open(eUI::Success) && driver.seconds(3); }};
    case eUI::GainDiamond:
        return showing(120);
    case eUI::Recommend:
    case eUI::CardHallStart:
    case eUI::CardHomeHallPlay:
        return hallSample(HallState::Open);
    case eUI::CardHallLocked:
        return hallSample(HallState::Locked);
    case eUI::CardHallReplay:
        // This card is given the bare hall id, where the other hall cards take a whole CHallInfo.
        return showing(kHall);
    case eUI::CardPlayMusic:
        return songSample(kSong, eUnlockFlag::Open);
    case eUI::CardLockedLevel:
        return songSample(13, eUnlockFlag::LockedByLevel);
    case eUI::CardLockedStar:
        return songSample(14, eUnlockFlag::LockedByStars);
    case eUI::CardLockedPay:
        return songSample(801, eUnlockFlag::LockedForGold);
    case eUI::CardLockedDiamond:
        return songSample(701, eUnlockFlag::LockedForDiamonds);
    case eUI::CardSignIn:
        return showing(HomePageInfo{.signIn = SigninOffer{.day = 3, .kind = RewardKind::Gold, .amount = 50}});
    case eUI::CardLanguageChoice:
        return showing(LanguageChoice{eLanguage::German, eLanguage::German});
    default:
        // A card without a case of its own is still notified, with a null pointer, while a screen
        // is merely opened.
        return isCard(id) ? showing(nullptr) : Sample();
    }
}

UIBase* showScreen(eUI id) {
    UIManager& screens = UIManager::instance();
    // The approach may already have opened the screen, as it does for tabs and the board, and a
    // second push would stack another copy.
    if (screens.GetUI(id) == nullptr) {
        screens.Push(id);
    }
    return screens.GetUI(id);
}

/// A card has no place of its own, so it stands alone in front of the game.
UIBase* showCard(eUI id) {
    const engine::Ref<UIBase> card = UIManager::instance().createUI(id);
    if (card) {
        auto* const stand =
            engine::director().scene()->add<engine::Fill>(kNight, engine::director().visibleSize());
        stand->setName(std::string(kCardStandName));
        // The highest order keeps the stand in front of everything in the scene, and swallowing
        // touches keeps them from the game behind it.
        stand->setZOrder(std::numeric_limits<int>::max());
        stand->swallowTouches();
        card->setAnchor({0.5f, 0.5f});
        card->setPosition(engine::Rect::of(stand->size()).center());
        // The stand holds the card from here on, so the pointer returned stays good after the
        // local Ref is gone.
        stand->addChild(card);
    }
    return card;
}

} // namespace

bool openSample(Driver& driver, eUI id) {
    // A card left from an earlier call would cover the next screen and catch its touches. It goes
    // before the approach, which may change the scene.
    if (engine::Node* const stand = engine::director().scene()->childByName(kCardStandName)) {
        stand->removeFromParent();
    }
    const Sample sample = sampleOf(id);
    if (sample.approach && !sample.approach(driver)) {
        return false;
    }
    UIBase* const shown = isCard(id) ? showCard(id) : showScreen(id);
    if (shown == nullptr) {
        return driver.fail("screen " + std::to_string(static_cast<int>(id)) + " cannot be shown");
    }
    // Many samples have no fill, and calling an empty std::function would throw.
    if (sample.fill) {
        sample.fill(*shown);
    }
    return true;
}

} // namespace melorune
