/*
 * Fills the cards for hall challenges, on the hall page and on the home page. In the cards that
 * follow a hall, init loads the layout and Notify binds the hall, storing its id and display
 * settings in HallCard. A timer then redraws the people online and the best speeds from the rank
 * data and the level record. The figures, the report of a new world best and the challenge button
 * all read that one id, so binding has to come first. Other cards only show fixed texts.
 */
#include "ui/cards/HallCards.h"

#include "analytics/records/CUIShowArchive.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/player/CLevelRecord.h"
#include "engine/io/Text.h"
#include "engine/scene/Director.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "ui/text/LanguageManage.h"
#include "ui/text/Wording.h"

#include <array>
#include <numbers>

namespace melorune {
namespace {

// The blank at the end belongs to the name.
constexpr std::string_view kChallengeButton = "Button_challenge_view ";
// followHall starts its timer under this name and onExit cancels it by the same name.
constexpr std::string_view kFiguresTimer = "figures";

// Kept apart from kFiguresTimer, so that HallCard::onExit, which cancels by name, leaves the
// replay card's timer running.
constexpr std::string_view kReplayTimer = "replay figures";
/// The text of the card of challenges to come and its shadow, which say the same.
constexpr std::array kExpectTexts{"Text_more_to_expect_hall", "Text_shadow_more_to_expect_hall"};
constexpr int kClear = 0;

constexpr HallCard::Following kOpenHall{
    .fallbackOnlineBase = 50'000, .interval = 3, .unitGap = 16, .showsOwn = true};
constexpr HallCard::Following kLockedHall{
    .fallbackOnlineBase = 5'000, .interval = 3, .unitGap = 18, .showsOwn = false};
constexpr HallCard::Following kReplayedHall{
    .fallbackOnlineBase = 30'000, .interval = 1, .unitGap = 18, .showsOwn = true};
constexpr HallCard::Following kInvitingHall{
    .fallbackOnlineBase = 5'000, .interval = 3, .unitGap = 16, .showsOwn = true};

// In the order of `HallCard::Medal`.
constexpr std::array kMedalFrames{std::pair{"bg_hall_metal_bronze.png", "icon_hall_metal_bronze.png"},
                                  std::pair{"bg_hall_metal_silver.png", "icon_hall_metal_silver.png"},
                                  std::pair{"bg_hall_metal_locked.png", "icon_hall_metal_locked.png"}};

const char* rankOf(const CHallInfo& hall) {
    return hall.hallNumber == HallNumber::Beginner ? "BEGINNER" : "SKILLED";
}

} // namespace

// A mode of 0 means that there are no data and gives no value, which keeps that case distinct from
// a world best of 0. Callers depend on it: showFigures may print a real 0, and reportNewWorldBest
// stays silent without data.
std::optional<float> worldBestSpeed(int hallId) {
    const RankModle model = plugin<CWorldRankPlugin>().getModleByMode(hallId);
    return model.mode == 0 ? std::nullopt : std::optional(engine::toFloat(model.first));
}

// A cosine over a 120-second cycle, so equal bases show equal figures in the same second without
// any stored state. With base 50,000, second 59 gives phase 0 and 50,500, second 119 gives phase
// pi and 49,500. The swing is cut to a whole number, so a positive base below 100 does not move.
int HallCard::getOnlineNumber(int base, std::int64_t unixSeconds) {
    constexpr int kPeriod = 120;
    constexpr int kPeak = 59;
    constexpr double kSwing = 100;
    const double phase = static_cast<double>(unixSeconds % kPeriod - kPeak) * 2 * std::numbers::pi / kPeriod;
    return base + static_cast<int>(std::cos(phase) * base / kSwing);
}

// Look values are frame numbers of the timeline. Without a look both comparisons below are false,
// so the medal is bronze. A failed load returns before any node is touched.
bool HallCard::loadHallCard(std::optional<Look> look) {
    if (!loadCard("card_hall.csb")) {
        return false;
    }
    if (look) {
        timeline().hold(static_cast<int>(*look));
    }
    showMedal(look == Look::Locked || look == Look::More ? Medal::Locked : Medal::Bronze);
    resetTexts();
    return true;
}

void HallCard::resetTexts() {
    setTextFontSize();
    translate(TextBinding::HallCards);
}

// The medal's value is the index into kMedalFrames, so the enum and the array must change
// together; at() throws past the end.
void HallCard::showMedal(Medal medal) {
    const auto& [background, icon] = kMedalFrames.at(static_cast<std::size_t>(medal));
    sprite("bg_metal").setPicture(background);
    sprite("icon_metal").setPicture(icon);
}

// Draws once right away, so that the first figures do not wait a whole interval, 3 seconds for an
// open hall. After onExit has cancelled the timer, only another call of this method starts it
// again.
void HallCard::followHall(int hallId, Following following) {
    bindHall(hallId, following);
    updateOnlinePeople();
    every(
        following.interval, [this] { updateOnlinePeople(); }, kFiguresTimer);
}

// The id and the settings must be stored before updateBase, which looks up the crowd by the one
// and takes its fallback from the other.
void HallCard::bindHall(int hallId, Following following) {
    m_hallId = hallId;
    m_following = following;
    updateBase();
}

void HallCard::onExit() {
    cancelTimer(kFiguresTimer);
}

void HallCard::updateBase() {
    // The server's figures are not trusted to leave room for the swing.
    constexpr std::int64_t kLargestCrowd = 1'000'000'000;
    const RankModle model = plugin<CWorldRankPlugin>().getModleByMode(m_hallId);
    // Widened before adding, since two large counts could overflow an int. 700 and 300 give a base
    // of 1,000; a sum of 0 or less takes the fallback. At the cap the swing reaches 1,010,000,000,
    // which still fits a 32-bit int.
    const std::int64_t crowd = std::int64_t{model.players} + model.correct;
    m_onlineBase =
        crowd > 0 ? static_cast<int>(std::min(crowd, kLargestCrowd)) : m_following.fallbackOnlineBase;
}

float HallCard::ownBestSpeed() const {
    const CLevelRecord* const record = logic().GetLevelRecord(m_hallId);
    return record ? record->bestSpeed : 0;
}

void HallCard::updateOnlinePeople() {
    updateBase();
    showFigures();
}

void HallCard::showFigures() {
    const int online = getOnlineNumber(m_onlineBase, GameClient::GetGameSecond());
    showNumber("Text_num_player", online);
    showNumber("Text_numplayer", online);

    // A world best of 0 is a figure like any other: the hall is open, and nobody has set one yet. Without
    // rank data the player's own best is still the least that the world has done.
    const float own = ownBestSpeed();
    const auto world = worldBestSpeed(m_hallId);
    if (world || own > 0) {
        showSpeed("Text_num_world", "Text_world_tile", std::max(world.value_or(0), own));
    }
    if (m_following.showsOwn) {
        showSpeed("Text_num_you", "Text_you_tile", own);
    }
}

void HallCard::showOwnOrWaiting(bool fadesWaiting) {
    const bool played = ownBestSpeed() > 0;
    engine::Node& waiting = node("Text_you_waiting");
    // In this mode visibility is only ever switched on and opacity does the hiding. Once a speed
    // is recorded, showOwnFaded can clear the text without touching its visibility.
    if (fadesWaiting) {
        waiting.setVisible(waiting.visible() || !played);
        waiting.setOpacity(played ? kClear : engine::kOpaque);
    } else {
        waiting.setVisible(!played);
    }
    node("Text_num_you").setVisible(played);
    node("Text_you_tile").setVisible(played);
}

void HallCard::showSpeed(std::string_view figureName, std::string_view unitName, float speed) {
    engine::Label& figure = label(figureName);
    engine::Label& unit = label(unitName);
    figure.setText(speedText(speed));
    unit.setX(figure.x() + m_following.unitGap + unit.textBox().width);
}

// Only a speed strictly above a known world best is sent: 2.5 against 2.5 sends nothing. Nothing
// here remembers a report, so further calls repeat it while the player's best stays ahead.
void HallCard::reportNewWorldBest() const {
    const CLevelRecord* const record = logic().GetLevelRecord(m_hallId);
    const auto worldBest = worldBestSpeed(m_hallId);
    if (record && worldBest && record->bestSpeed > *worldBest) {
        plugin<CWorldRankPlugin>().httpReportBreak(m_hallId, record->bestSpeed, record->ending.site,
                                                   BattleField::getInstance().touchCount());
    }
}

void HallCard::challenge() const {
    logic().TouchArena(m_hallId);
}

bool ItemHallStart::init() {
    if (!loadHallCard(Look::Open)) {
        return false;
    }
    button(kChallengeButton).onClick([this] { challenge(); });
    return true;
}

void ItemHallStart::Notify(Payload record) {
    resetTexts();
    if (const auto* const hall = record.as<CHallInfo>()) {
        showMedal(hall->state == HallState::SecondOpen ? Medal::Silver : Medal::Bronze);
        showText("Text_rank_hall", rankOf(*hall));
        // Must come before the next two calls, since both read the hall id that it stores.
        followHall(hall->id, kOpenHall);
        reportNewWorldBest();
        showOwnOrWaiting(false);
    }
}

bool ItemHallLocked::init() {
    if (!loadHallCard(Look::Locked)) {
        return false;
    }
    // Kept so that Notify starts from the layout's height each time. From 100, a language other
    // than English gives 92 at every binding; lowering the current position would give 92, then
    // 84.
    m_levelY = node("Text_num_level").y();
    return true;
}

void ItemHallLocked::Notify(Payload record) {
    constexpr float kTranslatedLevelDrop = 8;
    resetTexts();
    if (const auto* const hall = record.as<CHallInfo>()) {
        showText("Text_rank_hall", rankOf(*hall));
        showNumber("Text_num_level", hall->needLevel);
        node("Text_num_level")
            .setY(m_levelY - (LanguageManage::getInstance().isEnglish() ? 0 : kTranslatedLevelDrop));
        followHall(hall->id, kLockedHall);
    }
}

void ItemHallMore::Notify(Payload /*record*/) {
    resetTexts();
    showText("Text_rank_hall", "MASTER");
}

bool ItemHomeHallPlay::init() {
    if (!loadHallCard(Look::HomePlay)) {
        return false;
    }
    button(kChallengeButton).onClick([this] {
        reportScreen(ShowTab::Home, ShowArea::HallPlayCard, ShowAction::Tapped);
        challenge();
    });
    // Sent once for each card made, since binding it again runs Notify and not init.
    reportScreen(ShowTab::Home, ShowArea::HallPlayCard, ShowAction::Shown);
    return true;
}

void ItemHomeHallPlay::Notify(Payload record) {
    setTextFontSize();
    const auto* const hall = record.as<CHallInfo>();
    if (!hall) {
        return;
    }
    const bool skilled = hall->state == HallState::SecondOpen;
    showMedal(skilled ? Medal::Silver : Medal::Bronze);
    showText("Text_rank", rankOf(*hall));
    showText("Text_you_unlocked", skilled ? "Skilled Challenge Unlocked!" : "Beginner Challenge Unlocked!",
             skilled ? "Text_you_unlocked2" : "Text_you_unlocked");
    translate("Text_home_congratulations", "Text_home_congratulations");
    translate("Text_challenge", "Text_challenge");
    followHall(hall->id, kInvitingHall);
}

bool ItemHomeHallView::init() {
    if (!loadHallCard(Look::HomeView)) {
        return false;
    }
    onClick(kChallengeButton, [] {
        reportScreen(ShowTab::Home, ShowArea::HallViewCard, ShowAction::Tapped);
        logic().TouchHome(eUI::HallTab);
    });
    reportScreen(ShowTab::Home, ShowArea::HallViewCard, ShowAction::Shown);
    return true;
}

void ItemHomeHallView::Notify(Payload /*record*/) {
    constexpr float kTitleSize = 70;
    resetTexts();
    label("Text_challenge").setText("View");
    label("Text_challenge").setFontSize(kTitleSize);
    translateButton(kChallengeButton, "Text_view");
}

bool ItemHallReplay::init() {
    constexpr float kTick = 1;
    if (!loadHallCard(Look::Open)) {
        return false;
    }
    showMedal(Medal::Silver);
    showText("Text_rank_hall", "SKILLED");
    label("Text_num_player").setText("12345611");
    label("Text_num_world").setText("1.23456");
    label("Text_num_you").setText("1.23456");
    button(kChallengeButton).onClick([this] { challenge(); });
    // Unlike the page's cards it keeps counting out of the scene: it is bound once and then left alone.
    every(
        kTick, [this] { updateOnlinePeople(); }, kReplayTimer);
    return true;
}

void ItemHallReplay::Notify(Payload record) {
    if (const int* const hallId = record.as<int>()) {
        // Takes the crowd at once instead of waiting for a tenth tick. The call after it counts as
        // a tick too, so each binding brings the next renewal nearer.
        bindHall(*hallId, kReplayedHall);
        updateOnlinePeople();
        showOwnOrWaiting(true);
    }
}

void ItemHallReplay::updateOnlinePeople() {
    // The crowd changes slowly; the rank data are asked for it every tenth second only.
    constexpr int kTicksPerBase = 10;
    // Incremented before the test, so ticks 1 to 9 keep the base and tick 10 renews it. The
    // world's best is still looked up at every tick by the calls below.
    if (++m_tickCount % kTicksPerBase == 0) {
        updateBase();
    }
    showFigures();
    reportNewWorldBest();
    showOwnFaded();
}

void ItemHallReplay::showOwnFaded() {
    node("Text_you_waiting").setOpacity(ownBestSpeed() > 0 ? kClear : engine::kOpaque);
}

// Takes the locked look, and with it the locked medal, but follows no hall and starts no timer.
bool ItemHallUnlocked::init() {
    if (!loadHallCard(Look::Locked)) {
        return false;
    }
    showText("Text_rank_hall", "SENIOR");
    label("Text_num_player").setText("123456");
    label("Text_num_world").setText("1.23456");
    label("Text_num_level").setText("99");
    return true;
}

bool ItemHall::init() {
    if (!loadHallCard(std::nullopt)) {
        return false;
    }
    showText("Text_rank", "BEGINNER");
    return true;
}

bool ItemHallExpect::init() {
    if (!loadCard("card_more_to_expect_hall.csb")) {
        return false;
    }
    for (const char* const name : kExpectTexts) {
        translate(name, "More challenges");
    }
    return true;
}

void ItemHallExpect::SearchName() {
    label("Text_beat_num").setText(" expected 100");
    button("Button_start_replay").setTitle("expected!!");
    button("Button_start_replay").onClick([] { engine::director().showMessageBox("ok", " expected"); });
}

} // namespace melorune
