/*
 * Keeps the overlay of a run in step with the `BattleHudInfo` records that `Notify` receives. Each
 * record replaces the stored run state, mode and bpm and refreshes the score, and one that carries
 * a touch also starts an effect at that point. Everything on show is made in `init`: bursts and
 * flying icons are pools handed out in turn, so the oldest is used again once a pool has gone
 * round. Banners take the place of the score, one at a time, and the end of one decides what
 * follows. The back key acts on the run state of the last record.
 */
#include "ui/screens/play/UIBattleMaster.h"

#include "battle/CBattleSettlement.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "data/player/CLevelRecord.h"
#include "engine/actions/Actions.h"
#include "engine/io/Random.h"
#include "services/plugins/CEnergyPlugin.h"
#include "ui/UIManager.h"
#include "ui/text/LanguageManage.h"
#include "ui/text/Wording.h"

namespace melorune {
namespace {

namespace act = engine::act;
using engine::Vec2;

// The pool size limits how many icons can be in the air. A 31st coin takes the first sprite again,
// and `fly` settles that sprite's old flight if it is still under way.
constexpr int kCoinSprites = 30;
constexpr int kLifeSprites = 3;
constexpr int kBpmStep = 10;

constexpr std::string_view kStars = "stars";
constexpr std::string_view kCrowns = "crowns";
constexpr std::string_view kBonusTime = "bonusTime";
constexpr std::string_view kEndlessRush = "endlessRush";

// A flight has two legs of this length, up from the tile and then over to the counter, so a reward
// is counted 0.6 seconds after its touch.
constexpr float kFlightLegSeconds = 0.3f;
constexpr float kFlightRiseShare = 0.125f;

// The points of a big tile appear near either edge, a little above the touch.
constexpr int kPointsEdgeScatter = 90;
constexpr int kPointsLeastRise = 30;
constexpr int kPointsRiseScatter = 200;
constexpr float kPointsSeconds = 0.8f;
constexpr Vec2 kPointsDrift{0, 50};

} // namespace

bool UIBattleMaster::init() {
    if (!loadRoot("BattleLayer.csb")) {
        return false;
    }
    translate(TextBinding::EndlessRush);
    translate(TextBinding::BonusTime);
    button("Button_left").onClick([this] { buttonEvent(-kBpmStep); });
    button("Button_right").onClick([this] { buttonEvent(kBpmStep); });

    // The layout numbers its widgets from 1, so burst 0 takes "ring1" and "points1". `showPoints`
    // checks the ring for null but uses the label unchecked, so every burst needs its label.
    for (std::size_t i = 0; i < m_bursts.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        m_bursts[i] = {find<engine::Layout>("ring" + number), &label("points" + number)};
    }
    makeSprites(m_coins, "bonus_coinfly.png", kCoinSprites);
    makeSprites(m_lives, "bonus_lifefly.png", kLifeSprites);

    // Reads the figures from their font now, rather than at a tap.
    setScore("0123456789.");
    setScore("");
    return true;
}

// Must run before the first `fly`, which takes a remainder by the number of sprites and so can't
// work with an empty pool.
void UIBattleMaster::makeSprites(Pickups& pickups, std::string_view frame, int count) {
    for (int i = 0; i < count; ++i) {
        pickups.sprites.push_back(node("flights").add<engine::Sprite>(frame));
        pickups.sprites.back()->setVisible(false);
    }
}

// Leaves `m_bpm` alone: the new value comes back with a later record. A step that would go below
// zero is dropped, so at 5 the left button does nothing, while at 10 it sets 0.
void UIBattleMaster::buttonEvent(int bpmChange) {
    if (m_bpm + bpmChange >= 0) {
        logic().settlement().SetBpm(m_bpm + bpmChange);
    }
}

void UIBattleMaster::Notify(Payload record) {
    const auto* const info = record.as<BattleHudInfo>();
    if (!info) {
        node("info").setVisible(false);
        m_runState = SettlementState::Running;
        return;
    }
    m_runState = info->runState;
    m_isArena = info->arena;
    m_bpm = info->bpm;
    setScore(m_isArena ? speedText(info->arenaSpeed) : std::to_string(info->score));
    if (m_runState == SettlementState::Ready) {
        showNumber("bpm_num", m_bpm);
        showSongInfo(*info);
    }
    if (!m_isArena) {
        showProgress(*info);
    }

    // The zero point stands for "no touch", so such a record updates the figures without an
    // effect.
    if (info->touch == Vec2{}) {
        return;
    }
    if (info->rowType == RowType::Big) {
        showPoints(info->points, info->touch);
    } else if (info->rowType == RowType::RewardCoin) {
        fly(m_coins, info->touch);
    } else if (info->rowType == RowType::RewardLife) {
        fly(m_lives, info->touch);
    }
}

void UIBattleMaster::setScore(const std::string& text) {
    label("score_num").setText(text);
    label("scoreBg").setText(text);
}

void UIBattleMaster::showSongInfo(const BattleHudInfo& info) {
    const LanguageManage& texts = LanguageManage::getInstance();
    const std::string name = texts.getlanguageData(info.songName);
    label("text_music").setText(info.arena ? name : texts.format("music_name", name));
    showHighestScore(info.levelId, info.arena);
}

void UIBattleMaster::showHighestScore(int levelId, bool arena) {
    const LanguageManage& texts = LanguageManage::getInstance();
    // A level without a record leaves the label's text as it is.
    if (const CLevelRecord* const best = logic().GetLevelRecord(levelId)) {
        label("text_highscore")
            .setText(arena ? texts.format("speed_score", double{best->bestSpeed})
                           : texts.format("best_score", best->bestScore));
    }
}

void UIBattleMaster::showProgress(const BattleHudInfo& info) {
    // The exchange stores the new grade even when no banner follows, so a fall to 0 is noted
    // silently and the next grade counts as a change. Crowns are numbered from 1 again: with three
    // star grades, grade 5 plays "mark2" of the crowns.
    if (std::exchange(m_shownGrade, info.grade) != info.grade && info.grade > 0) {
        const bool crowned = info.grade > kStarGrades;
        // A crown drops an endless rush banner that is still waiting for the star banner to end.
        m_endlessRushWaits = m_endlessRushWaits && !crowned;
        showBanner(crowned ? kCrowns : kStars,
                   "mark" + std::to_string(crowned ? info.grade - kStarGrades : info.grade));
    } else if (info.banner == BannerCue::BonusTime) {
        showBanner(kBonusTime);
    } else if (info.banner == BannerCue::EndlessRush && info.grade <= kStarGrades &&
               !std::exchange(m_endlessRushShown, true)) {
        // The last star is seen to the end first.
        m_endlessRushWaits = m_banner == kStars;
        if (!m_endlessRushWaits) {
            showBanner(kEndlessRush);
        }
    }
}

// An empty name brings the score back. `m_banner` holds a view and not a copy, so the name must
// point at text that outlives the banner, as the constants do.
void UIBattleMaster::showBanner(std::string_view name, std::string_view animation) {
    if (!m_banner.empty()) {
        timelineOf(m_banner).stop();
        node(m_banner).setVisible(false);
    }
    m_banner = name;
    node("scoreTexts").setVisible(name.empty());
    if (!name.empty()) {
        node(name).setVisible(true);
        // The exchange clears the waiting flag as it reads it, so a held-back endless rush banner
        // follows once. Its own end then passes an empty name and restores the score.
        timelineOf(name).play(
            animation, [this] { showBanner(std::exchange(m_endlessRushWaits, false) ? kEndlessRush : ""); });
    }
}

void UIBattleMaster::showPoints(int points, Vec2 touch) {
    const auto& [ring, text] = m_bursts[m_nextBurst++ % m_bursts.size()];
    if (ring) {
        ring->setPosition(touch);
        ring->timeline().play();
    }

    engine::Random& random = engine::random();
    // The text has to be set before its width is read for the inset below.
    text->setText("+" + std::to_string(points));
    // Half the text's width is part of the inset, which keeps the points from being cut off at the
    // edge. For a text 60 wide and a draw of 40 the inset is 70, so on a root 720 wide the points
    // stand at 70 or at 650.
    const bool onRight = random.below(2) == 1;
    const float inset = static_cast<float>(random.below(kPointsEdgeScatter)) + text->width() / 2;
    text->setPosition({onRight ? root().width() - inset : inset,
                       touch.y + static_cast<float>(kPointsLeastRise + random.below(kPointsRiseScatter))});
    // The last use of this label faded it out, so it must be made opaque again.
    text->setOpacity(engine::kOpaque);
    text->run(act::together(act::sequence(act::scaleTo(0.018f, 1.2f), act::scaleTo(0.2f, 1)),
                            act::moveBy(kPointsSeconds, kPointsDrift), act::fadeOut(kPointsSeconds)),
              "rise");
}

void UIBattleMaster::fly(Pickups& pickups, Vec2 touch) {
    engine::Sprite& icon = *pickups.sprites[pickups.next++ % pickups.sprites.size()];
    // An icon taken again in mid-flight lands at once. Its stopped actions can no longer call
    // `land`, and without this call the reward would go uncounted and `inFlight` would never
    // return to zero.
    if (icon.hasActions()) {
        icon.stopAllActions();
        land(pickups);
    }
    ++pickups.inFlight;
    node(pickups.counter).setVisible(true);
    icon.setVisible(true);
    icon.setPosition(touch);
    icon.run(act::sequence(act::moveBy(kFlightLegSeconds, {0, root().height() * kFlightRiseShare}),
                           act::moveTo(kFlightLegSeconds, node(pickups.counter).position()), act::hide(),
                           act::call([this, &pickups] { land(pickups); })));
}

void UIBattleMaster::land(Pickups& pickups) {
    --pickups.inFlight;
    showNumber(pickups.number, ++pickups.shown);
    // The counter hides when its animation ends, unless other icons are still on their way to it.
    // The last of them to land hides it.
    timelineOf(pickups.counter).play([this, &pickups] {
        node(pickups.counter).setVisible(pickups.inFlight > 0);
    });
}

void UIBattleMaster::onKeyReleased(engine::Key key) {
    if (key != engine::Key::Back) {
        return;
    }
    logic().playBtnEffect();
    // With another screen on top, the key closes that screen and leaves the run alone.
    if (!isInFront()) {
        UIManager::instance().Pop(eUI::None, true);
    } else if (m_runState == SettlementState::Running) {
        logic().TouchPause(m_isArena);
    } else if (!BattleField::getInstance().isDead()) { // A death leads on to the run's result by itself.
        // The run has not begun yet, so the lives paid for it are given back.
        if (m_runState == SettlementState::Ready) {
            plugin<CEnergyPlugin>().increaseEnergy(m_isArena ? CLogic::kHallLives : CLogic::kSongLives);
        }
        // Moves the state off `Ready`, so a second press of the key can't give the lives back
        // again.
        m_runState = SettlementState::Over;
        logic().TouchHome(m_isArena ? eUI::HallTab : eUI::MusicTab);
    }
}

} // namespace melorune
