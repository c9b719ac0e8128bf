#pragma once

#include "platform/NativeUtils.h"

#include <string>

/// What the app may call in the library. The JNI exports only convert their arguments and come here, and so
/// does the desktop host.
namespace melorune::NativeCallbacks {

/// The result of `sendEmailCallback` that means success.
inline constexpr int kMailSent = 1;

// From any thread

void notifyNetWorkChange(int state);
void reportData(const std::string& table, const std::string& data);
void reportTask();
void reportTabshowOfShare(int tab, int area, int action);
/// In Unix seconds.
int getInstallTime();
/// 1 once the game logic has started, 0 before.
int gameInit();

// From any thread: facts for the app's share screens, 0 or empty until the game logic exists

int getScoreLevel();
std::string getHallLevel();
std::string getAlbumPersonalText();
std::string getSongName();
std::string getScore();
float getRankPercent();

// On the main thread only

void payCallback(int code);
void getPriceCallback(const std::string& prices);
void shareCallback(int result);
void sendEmailCallback(int result);
void notifySelectImageResult(bool picked, const std::string& path);
void nativeReportGameSerivesResult(bool signedIn);
void adStatusCallback(int result, AdType type);
void refreshSDKMessage();
void modifyEnergy(bool add, int count);
void modifyGold(bool add, int count);
void modifyDiamond(bool add, int count);
void backKeyClicked();
/// Posts the renderer's note on a touch as the event "touchLog".
void touchLog(const std::string& text);

} // namespace melorune::NativeCallbacks
