#pragma once

namespace melorune {

/// Names every screen, dialog and list card. The range that a value lies in decides its category.
enum class eUI : int {
    None = 0,

    // Main screens: one at a time, in the scene's main layer.
    LevelMap = 0x101,
    Placeholder,
    BattleHud,
    Startup,
    Opening,
    TopBar,

    // Tab pages: one at a time, beneath the main layer.
    HomeTab = 0x201,
    MusicTab,
    HallTab,
    SettingsTab,

    // Dialogs: children of the main layer.
    FirstDialog = 0x801,
    StoreCoin,
    StoreDiamond,
    StoreLife,
    StoreLevel,
    Failure,
    Success,
    ResultLevelUp,
    ResultLevelUpHall,
    MusicUnlock,
    GrayMask,
    Pause,
    HallPass,
    LevelUp,
    LoadingMask,
    FailToPay,
    ShareInvite,
    ShareChoose,
    ShareAlbum,
    SharePicture,
    ShareFail,
    ShareSuccess,
    MoreDiamond,
    SignReward,
    FirstCharge,
    ExitGame,
    ConfirmRestart,
    Language,
    NeedRate,
    Recommend,
    EmailAward,
    Relive,
    GainDiamond,

    // List cards: rows of the tab pages, never on the stack.
    CardPlayMusic = 0x1000,
    CardLockedPay,
    CardLockedLevel,
    CardLockedStar,
    CardNoMore,
    CardLockedDiamond,
    CardSignIn,
    CardVideo,
    CardNotice,
    CardHall,
    CardBackButton,
    CardFeedback,
    CardHomeFeedback,
    CardVersion,
    CardInviteFriends,
    CardLanguage,
    CardSound,
    CardTone,
    CardRate,
    CardTaskInvite,
    CardFirstCharge,
    CardHallStart,
    CardHallReplay,
    CardHallUnlocked,
    CardHallExpect,
    CardHallLocked,
    CardHallVideo,
    CardLanguageChoice,
    CardHomeHallView,
    CardNoMoreSecond,
    CardHomeHallPlay,
    CardHallMore,
};

// The Java side and the driver know screens by these numbers.
static_assert(eUI::TopBar == eUI{262} && eUI::SettingsTab == eUI{516} && eUI::GainDiamond == eUI{2081} &&
              eUI::CardHallMore == eUI{4127});

/// What the stack is sorted by: the higher category lies in front.
enum class UICategory { None = 0, Main = 0x100, Tab = 0x200, Dialog = 0x800 };

constexpr UICategory categoryOf(eUI id) {
    if (id >= eUI::FirstDialog && id <= eUI::GainDiamond) {
        return UICategory::Dialog;
    }
    if (id >= eUI::HomeTab && id <= eUI::SettingsTab) {
        return UICategory::Tab;
    }
    return id >= eUI::LevelMap && id <= eUI::TopBar ? UICategory::Main : UICategory::None;
}

constexpr bool isCard(eUI id) {
    return id >= eUI::CardPlayMusic && id <= eUI::CardHallMore;
}

} // namespace melorune
