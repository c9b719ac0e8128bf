#pragma once

#include <cstdint>
#include <string>

namespace melorune {

enum class AdType { RewardVideo = 1, Interstitial = 2 };

enum class StoreAction { ListPrices = 0, Buy = 10 };

/// One function for each method of the app's Java class. Every call is synchronous; later answers arrive
/// through `NativeCallbacks`. A missing method does nothing and gives 0, false or empty text.
namespace NativeUtils {

// The device and the installation
std::string getUUID();
std::string getMcc();
std::string getMnc();
std::string getLanguageCode();
std::string getCountryCode();
std::string getBrand();
std::string getAndroidId();
std::string getModel();
std::string getChannel();
std::string getChildChannel();
std::string getOSVersion();
std::string getpkName();
std::string getVersionCode();
std::string getVersionName();
/// The network state as decimal text.
std::string getNetWork();
bool isNetworkAvailable();
/// The device's bucket, 0 to 99, for features that only a share of devices get.
int getAndroidIdLast();

// The app
void toastTip(const std::string& text);
void restartApp();
void setLanguage(const std::string& language, const std::string& region);
void notifyLanguageInited();
/// `tab` counts from 0.
void notifyUIChange(int tab);
void playGamesOver();
void doRateUs();
void showFeedback(bool flag);
/// Answered by `sendEmailCallback`.
void sendEmail(const std::string& to, const std::string& subject, const std::string& body);
/// Answered by `notifySelectImageResult`.
void showSystemAlbum();
void onClickUpdate();
void onGameExit();
bool hasUpgradeInfo();
void reportData(const std::string& table, const std::string& data, bool flag);

// Sharing; a `platform` is the number of a `SharePlatform`
void socialShare(const std::string& text, const std::string& title, const std::string& picture, int platform);
void socialShare(const std::string& text, const std::string& title, const std::string& picture);
void energyShare(int platform);
int getShareABTestType();
void ShowFriends();
void inviteFriendsAtMainPage();
bool isFacebookInstalled();
bool isMessengerInstalled();
bool isTwitterInstalled();
bool isWeChatInstalled();
bool isWeiboInstalled();
/// `kind` is 1 for a song and 2 for a hall challenge. True when the app took the track.
bool ShareMusicTrack(const std::string& trackJson, int kind);
/// With a `page` of 0 neither number is passed on.
void resultPageClickShare(int page, int detail);
void launchShareActivity();

// The store
/// Answered by `getPriceCallback` or `payCallback`.
std::string doAction(StoreAction action, const std::string& productId);
void costDiamond(int count);

// Ads
bool isCanAdShow(AdType type, int placement, int extra);
void adPrepare(AdType type);
/// Answered by `adStatusCallback`. An interstitial is counted whether or not it then shows.
void showAd(AdType type, int placement, int extra);

// Game services
bool hasGoogleGame();
bool isSignIn();
/// Answered by `nativeReportGameSerivesResult`.
void SignIn();
void submitScore(const std::string& leaderboard, float value);

// The social login and the message box
void loginIn();
void loginOut();
bool isLogin();
std::string getToken();
void reqMeInfo();
void reqMeFriends();
std::string getUserPictureById(const std::string& id);
bool isMsgSdkEnable();
int getMessageCount();
void startMessageBox();

// Remote configuration; a missing method gives `fallback`
std::string getCloudStringValue(int kind, const std::string& section, const std::string& key,
                                const std::string& fallback);
int getCloudIntValue(int kind, const std::string& section, const std::string& key, int fallback);
/// Keeps the low 32 bits of Java's long.
std::int32_t getCloudLongValue(int kind, const std::string& section, const std::string& key,
                               std::int32_t fallback);
bool getCloudBoolValue(int kind, const std::string& section, const std::string& key, bool fallback);
double getCloudDoubleValue(int kind, const std::string& section, const std::string& key, double fallback);
std::string getCloudData(int kind, const std::string& key);

} // namespace NativeUtils
} // namespace melorune
