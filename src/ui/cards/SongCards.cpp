/*
 * Binds pooled list cards to song records and answers the taps on them. A record comes in through
 * Notify, which copies it, restores the layout's texts and calls the card's bind; bind fills in
 * texts and numbers and picks a look, which show turns into a timeline position. A tap plays the
 * song or, on a paid card that is still locked, runs buy and stores the new unlock state in the
 * player's level record. Paid cards draw themselves from the copied song but judge a tap by the
 * level record.
 */
#include "ui/cards/SongCards.h"

#include "core/CLogic.h"
#include "data/player/CPlayerManger.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Store.h"
#include "engine/scene/Particles.h"
#include "services/plugins/CEconomyPlugin.h"
#include "ui/Sounds.h"
#include "ui/UIManager.h"
#include "ui/screens/home/StoreButtons.h"
#include "ui/text/LanguageManage.h"

#include <array>

namespace melorune {
namespace {

constexpr float kOpeningDelay = 0.3f;
// Names the timer so that show can cancel an opening left pending by the row the card held before.
constexpr std::string_view kOpeningTimer = "opening";
constexpr float kTranslatedNumberDrop = 5;
/// The closing card's text and its shadow, which say the same.
constexpr std::array kClosingTexts{"Text_more_to_expect", "Text_shadow_more_to_expect"};

} // namespace

// A record of another type is ignored, and the card keeps its former row. The song is copied
// before bind reads it, and the texts are restored before any are set, or the restoring would
// overwrite them.
void SongCard::Notify(Payload record) {
    if (const auto* const song = record.as<CLevelInfo>()) {
        m_song = *song;
        setTextFontSize();
        label("Text_stage_num").setText(CLogic::songId2Str(m_song.Id));
        bind();
    }
}

void SongCard::showLockedTitles() {
    showText("Text_songname_locked", m_song.Name);
    showText("Text_songname_unlock", m_song.Name);
    showText("Text_composer_locked", m_song.composer);
}

// Closed and Opening both hold frame 0, and Opening plays on from there after the delay. Without
// the cancelling, an opening meant for the former row would play over the new look.
void SongCard::show(Look look) {
    cancelTimer(kOpeningTimer);
    timeline().hold(look == Look::Open ? timeline().lastFrame() : 0);
    if (look == Look::Opening) {
        after(
            kOpeningDelay, [this] { timeline().play(); }, kOpeningTimer);
    }
}

void SongCard::play() const {
    // An Id of 0 counts as no song, and the tap does nothing.
    if (m_song.Id != 0) {
        logic().TouchLevel(m_song.Id);
    }
}

// Saves at once, but leaves the copy in song() as it was until the next Notify. Without a level
// record nothing is stored.
void SongCard::storeState(eUnlockFlag state) const {
    if (CLevelRecord* const record = logic().GetLevelRecord(m_song.Id)) {
        record->unlockState = state;
        logic().player().SaveRecord();
    }
}

bool ItemPlayMusic::init() {
    if (!loadCard("card_playmusic.csb")) {
        return false;
    }
    button("Button").onClick([this] { play(); });
    return true;
}

void ItemPlayMusic::bind() {
    showText("Text_songname_unlock", song().Name);
    showText("Text_composer", song().composer);
    translate("Text_play", "Play");
    const CLevelRecord* const record = logic().GetLevelRecord(song().Id);
    // A song without a level record counts as grade 0, which leaves each star empty.
    showGrade(record ? record->grade : 0);
    show(song().animate ? Look::Opening : Look::Open);
}

// Grades up to kStarGrades light that many stars; higher ones swap the stars for crowns and light
// the grade less kStarGrades. A grade of kStarGrades + 1 thus lights the first crown and leaves
// the rest in shadow. Hidden pictures are set too, so nothing of a former row remains.
void ItemPlayMusic::showGrade(int grade) {
    const bool crowned = grade > kStarGrades;
    for (int place = 1; place <= kStarGrades; ++place) {
        engine::Sprite& star = sprite("icon_star_" + std::to_string(place));
        star.setVisible(!crowned);
        star.setPicture(grade >= place ? "icon_star.png" : "icon_nostar.png");

        engine::Sprite& crown = sprite("icon_crown_" + std::to_string(place));
        crown.setVisible(crowned);
        crown.setPicture(grade >= kStarGrades + place ? "icon_crown_card.png" : "icon_crown_shadow_card.png");
    }
    // The metal background comes with the full row of stars, one grade before the first crown.
    sprite("bg_card_metal").setPicture(grade >= kStarGrades ? "bg_card_metal.png" : "bg_card_num.png");
}

bool EarnedSongCard::init() {
    if (!loadCard("card_locked_levelrequired.csb")) {
        return false;
    }
    button("Button_Play").onClick([this] { play(); });
    // Noted while the figure still stands where the layout put it, because bindLock moves it.
    m_numberY = node("Text_num_level").y();
    return true;
}

void EarnedSongCard::bindLock(States states, int required, bool inStars) {
    showLockedTitles();
    translate("Text_1", "Play");
    showNumber("Text_num_level", required);
    // Translations of the caption run longer, so the figure makes room below it, on the shut card only.
    const bool dropped = !inStars && song().unlockState == eUnlockFlag::LockedByLevel &&
                         !LanguageManage::getInstance().isEnglish();
    // Reckoned from the designed height, so drops do not add up over rows: from a height of 40 the
    // figure goes to 35 or back to 40.
    node("Text_num_level").setY(m_numberY - (dropped ? kTranslatedNumberDrop : 0));
    node("Text_level").setVisible(!inStars);
    node("icon_star").setVisible(inStars);

    const bool justOpened = song().unlockState == states.justOpened;
    const bool open = justOpened || song().unlockState == states.opened;
    // play asks nothing about the lock, so the button is shown only once the song is open.
    button("Button_Play").setVisible(open);
    if (justOpened) {
        // Stored now and not at the end of the animation, which a card bound to another row
        // meanwhile would not reach.
        storeState(states.opened);
        show(Look::Opening);
    } else {
        show(open ? Look::Open : Look::Closed);
    }
}

void ItemPlayLockedLevel::bind() {
    translate("Text_level", "Text_level");
    translate("Text_required", "Text_levelrequired");
    bindLock({eUnlockFlag::JustOpenedByLevel, eUnlockFlag::OpenedByLevel}, song().NeedLv, false);
}

void ItemPlayLockedStar::bind() {
    showText("Text_required", "Star", "Text_starrequired");
    bindLock({eUnlockFlag::JustOpenedByStars, eUnlockFlag::OpenedByStars}, song().NeedStar, true);
}

bool PaidSongCard::loadPaidCard(std::string_view file, std::string_view buttonName) {
    if (!loadCard(file)) {
        return false;
    }
    button(buttonName).onClick([this] { onTouch(); });
    return true;
}

// Fixes what buy will charge until the next binding, so the player pays the price on the card even
// if a sale starts or ends meanwhile. A full price of 100 with a sale price of 50 shows 50 to pay
// and 100 as the origin; without a sale both read 100 and the tag is hidden.
void PaidSongCard::bindPrice(int fullPrice, std::optional<int> salePrice) {
    m_onSale = salePrice.has_value();
    m_price = salePrice.value_or(fullPrice);
    showLockedTitles();
    translate("Text_play", "Play");
    showNumber("Text_num_pay", m_price);
    showNumber("Text_origin", fullPrice);
    node("tag_discount").setVisible(m_onSale);
    show(song().unlockState == m_lockedState ? Look::Closed : Look::Open);
}

// Asks the level record, since the copy in song() still says locked after a purchase.
eUnlockFlag PaidSongCard::state() const {
    const CLevelRecord* const record = logic().GetLevelRecord(song().Id);
    return record ? record->unlockState : eUnlockFlag::None;
}

void PaidSongCard::onTouch() {
    // Checked before anything is paid, because storeState could not note the purchase without a
    // record.
    if (!logic().GetLevelRecord(song().Id)) {
        return;
    }
    if (state() == eUnlockFlag::Open || state() == m_boughtState) {
        play();
        reportPlayed();
    } else if (state() == m_lockedState) {
        _reportMusicData(SongAction::LockedTapped);
        // The price and the song are kept together, or a kill in between would lose one of them.
        const engine::Store::Batch purchase(engine::store());
        // The payment is already taken when buy answers true, so the new state is stored before
        // the effects. From then on a touch finds m_boughtState and plays the song.
        if (buy()) {
            storeState(m_boughtState);
            _reportMusicData(SongAction::Bought);
            timeline().play();
            for (const char* burst :
                 {"Particle_unlock_yellow", "Particle_unlock_red", "Particle_unlock_green"}) {
                node<engine::Particles>(burst).restart();
            }
        }
    } else {
        reportUnsold();
    }
}

void PaidSongCard::_reportMusicData(SongAction action) const {
    reportSong(song().cardOrigin, {song().Id, song().Mid, song().Name, m_onSale}, action);
}

bool ItemPlayLockedPay::buy() {
    auto& economy = plugin<CEconomyPlugin>();
    // The exact amount is enough: 300 gold buys a song for 300 and leaves 0.
    const bool affordable = economy.GetCurGold() >= price();
    if (affordable) {
        report(SongCardState::Bought);
        economy.GainGold(-price());
        engine::audio().playEffect(sound::kMoney);
    } else {
        logic().playBtnEffect();
        openGoldStoreForShortfall();
    }
    // Sent after either outcome, so a purchase makes two reports, Bought and then this one.
    report(SongCardState::Locked);
    return affordable;
}

void ItemPlayLockedPay::report(SongCardState state) const {
    reportGoldSongCard(showTabOf(song().cardOrigin), song().Id, song().Name, state);
}

void ItemPlayLockedDiamond::bind() {
    const bool onSale = plugin<CEconomyPlugin>().IsSale();
    bindPrice(song().NeedDiamond, onSale ? std::optional(song().halfDiamondPrice) : std::nullopt);
}

// Leaves the check of the balance to CostDiamond, whose refusal ends the purchase before the song
// is marked as bought. The tap is reported first, whatever the outcome.
bool ItemPlayLockedDiamond::buy() {
    _reportDiamondMusicAction(ShowAction::Tapped, SongCardState::Locked);
    if (!plugin<CEconomyPlugin>().CostDiamond(price(), Diamond_SouceFrom::SongCard)) {
        logic().playBtnEffect();
        _reportDiamondMusicAction(ShowAction::DiamondsShort, SongCardState::Locked);
        return false;
    }
    _reportDiamondMusicAction(ShowAction::SongBought, SongCardState::Bought);
    engine::audio().playEffect(sound::kDiamond);
    return true;
}

void ItemPlayLockedDiamond::_reportDiamondMusicAction(ShowAction action, SongCardState state) const {
    reportDiamondSongCard(showTabOf(song().cardOrigin), song().Id, song().Name, action, state);
}

void ItemPlayNoMore::Notify(Payload /*record*/) {
    setTextFontSize();
    for (const char* const name : kClosingTexts) {
        translate(name, "more_song");
    }
}

bool ItemBackBtn::init() {
    if (!loadCard("btn_backtomusiclist.csb")) {
        return false;
    }
    onClick("Button_backtomusiclist", [] { UIManager::instance().Pop(eUI::MusicUnlock, false); });
    return true;
}

void ItemBackBtn::Notify(Payload /*record*/) {
    setTextFontSize();
    translateButton("Button_backtomusiclist", "Back_music");
    timeline().play();
}

} // namespace melorune
