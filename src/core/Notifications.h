#pragma once

#include <string_view>

/// The names posted through the engine's notification centre.
namespace melorune::notification {

/// The player paid to go on after a death, or declined to.
inline constexpr std::string_view kKeepGame = "observer_keepgame";
inline constexpr std::string_view kExitGame = "observer_exitgame";

/// The first-place dialog is done with, by mail or by cancelling.
inline constexpr std::string_view kAwardClosed = "observer_levelfen";

inline constexpr std::string_view kDiamondsChanged = "Notify_ResultInfoBar";
inline constexpr std::string_view kAdReward = "AdReward_Notify";
inline constexpr std::string_view kSignRewardTaken = "observer_getReverd";

/// Carries the `eUI` of the card that the home page should drop.
inline constexpr std::string_view kRemoveHomeCard = "Home_RemoveItem_Notify";

/// Carries the `eLanguage` of the row that was tapped.
inline constexpr std::string_view kChooseLanguage = "ChooseLanguage_Notify";

inline constexpr std::string_view kRefreshHall = "RefreshHallNotify";
inline constexpr std::string_view kRefreshVideoCards = "RefreshHomeVideoCard_Notify";
inline constexpr std::string_view kRefreshVideoCardsQuietly = "RefreshHomeVideoCard_Notify_NoEffect";
inline constexpr std::string_view kLevelStateChanged = "LevelStateNotify";
inline constexpr std::string_view kRefreshSettings = "Notify_RefreshSetting";
inline constexpr std::string_view kNewUnlock = "NewUnlockNotify";

} // namespace melorune::notification
