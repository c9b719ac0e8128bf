/*
 * Wraps the static methods of the app's Java class as plain C++ functions. Each goes through the
 * JNI helpers or `callJava`, which derive the JNI signature from the C++ argument and result types
 * and look the method up by name and signature. Changing a parameter's type here therefore changes
 * which Java method is asked for, and a mismatch shows up as a neutral value, not as a compile
 * error. Most functions hold no state; `showAd` also updates the user data, and the cloud getters
 * replace the neutral value with the caller's fallback.
 */
#include "platform/NativeUtils.h"

#include "data/player/CUserData.h"
#include "platform/JniHelpers.h"

namespace melorune::NativeUtils {
namespace {

using JniHelpers::jniCommonBoolCall;
using JniHelpers::jniCommonIntCall;
using JniHelpers::jniCommonStringCall;
using JniHelpers::jniCommonVoidCall;

// Passed to Java by `startMessageBox` as its only argument.
constexpr int kMessageBoxSource = 200;

} // namespace

std::string getUUID() {
    // With no arguments and a text result, the signature asked for is "()Ljava/lang/String;". The
    // getters below work the same way.
    return jniCommonStringCall("getUUID", kNativeUtilClass);
}

std::string getMcc() {
    return jniCommonStringCall("getMcc", kNativeUtilClass);
}

std::string getMnc() {
    return jniCommonStringCall("getMnc", kNativeUtilClass);
}

std::string getLanguageCode() {
    return jniCommonStringCall("getLanguageCode", kNativeUtilClass);
}

std::string getCountryCode() {
    return jniCommonStringCall("getCountryCode", kNativeUtilClass);
}

std::string getBrand() {
    return jniCommonStringCall("getBrand", kNativeUtilClass);
}

std::string getAndroidId() {
    return jniCommonStringCall("getAndroidId", kNativeUtilClass);
}

std::string getModel() {
    return jniCommonStringCall("getModel", kNativeUtilClass);
}

std::string getChannel() {
    return jniCommonStringCall("getChannel", kNativeUtilClass);
}

std::string getChildChannel() {
    return jniCommonStringCall("getChildChannel", kNativeUtilClass);
}

std::string getOSVersion() {
    return jniCommonStringCall("getOSVersion", kNativeUtilClass);
}

std::string getpkName() {
    return jniCommonStringCall("getpkName", kNativeUtilClass);
}

std::string getVersionCode() {
    return jniCommonStringCall("getVersionCode", kNativeUtilClass);
}

std::string getVersionName() {
    return jniCommonStringCall("getVersionName", kNativeUtilClass);
}

std::string getNetWork() {
    return jniCommonStringCall("getNetWork", kNativeUtilClass);
}

bool isNetworkAvailable() {
    // False also when the method is missing, so the two cases look alike to the caller.
    return jniCommonBoolCall("isNetworkAvailable", kNativeUtilClass);
}

int getAndroidIdLast() {
    return jniCommonIntCall("getAndroidIdLast", kNativeUtilClass);
}

void toastTip(const std::string& text) {
    jniCommonVoidCall("toastTip", kNativeUtilClass, text);
}

void restartApp() {
    jniCommonVoidCall("restartApp", kNativeUtilClass);
}

void setLanguage(const std::string& language, const std::string& region) {
    jniCommonVoidCall("setLanguage", kNativeUtilClass, language, region);
}

void notifyLanguageInited() {
    // The Java name differs from the C++ one here, as it does in several functions below; the
    // string is what must match the Java class.
    jniCommonVoidCall("onCLanguage", kNativeUtilClass);
}

void notifyUIChange(int tab) {
    jniCommonVoidCall("notifyUIChange", kNativeUtilClass, tab);
}

void playGamesOver() {
    jniCommonVoidCall("playGamesOver", kNativeUtilClass);
}

void doRateUs() {
    jniCommonVoidCall("doRateUs", kNativeUtilClass);
}

void showFeedback(bool flag) {
    jniCommonVoidCall("showFeedback", kNativeUtilClass, flag);
}

void sendEmail(const std::string& to, const std::string& subject, const std::string& body) {
    jniCommonVoidCall("sendEmail", kNativeUtilClass, to, subject, body);
}

void showSystemAlbum() {
    // Returns before a picture is known: the choice comes back later through the callback, with
    // its path.
    jniCommonVoidCall("selectImage", kNativeUtilClass);
}

void onClickUpdate() {
    jniCommonVoidCall("onClickUpdate", kNativeUtilClass);
}

void onGameExit() {
    jniCommonVoidCall("onGameExit", kNativeUtilClass);
}

bool hasUpgradeInfo() {
    return jniCommonBoolCall("hasUpgradeInfo", kNativeUtilClass);
}

void reportData(const std::string& table, const std::string& data, bool flag) {
    // `flag` is a C++ `bool` and so becomes "Z"; passing an `int` instead would look for another
    // Java method.
    jniCommonVoidCall("reportData", kNativeUtilClass, table, data, flag);
}

void socialShare(const std::string& text, const std::string& title, const std::string& picture,
                 int platform) {
    // The trailing `int` makes this a different Java overload from the one below: the signature
    // ends in "I)V" here and has three strings alone there.
    jniCommonVoidCall("socialShare", kNativeUtilClass, text, title, picture, platform);
}

void socialShare(const std::string& text, const std::string& title, const std::string& picture) {
    jniCommonVoidCall("socialShare", kNativeUtilClass, text, title, picture);
}

void energyShare(int platform) {
    jniCommonVoidCall("energyShare", kNativeUtilClass, platform);
}

int getShareABTestType() {
    return jniCommonIntCall("getShareABTestType", kNativeUtilClass);
}

void ShowFriends() {
    jniCommonVoidCall("inviteFriendsAtSetting", kNativeUtilClass);
}

void inviteFriendsAtMainPage() {
    jniCommonVoidCall("inviteFriendsAtMainPage", kNativeUtilClass);
}

bool isFacebookInstalled() {
    return jniCommonBoolCall("isFacebookInstalled", kNativeUtilClass);
}

bool isMessengerInstalled() {
    return jniCommonBoolCall("isMessengerInstalled", kNativeUtilClass);
}

bool isTwitterInstalled() {
    return jniCommonBoolCall("isTwitterInstalled", kNativeUtilClass);
}

bool isWeChatInstalled() {
    return jniCommonBoolCall("isWeChatInstalled", kNativeUtilClass);
}

bool isWeiboInstalled() {
    return jniCommonBoolCall("isWeiboInstalled", kNativeUtilClass);
}

bool ShareMusicTrack(const std::string& trackJson, int kind) {
    // True only if Java answers true; a missing method counts as a track not taken.
    return jniCommonBoolCall("ShareMusicTrack", kNativeUtilClass, trackJson, kind);
}

void resultPageClickShare(int page, int detail) {
    // Java has to offer two overloads, "(II)V" and "()V". A `page` of 0 selects the one without
    // arguments, and `detail` is then dropped even if it is set.
    if (page != 0) {
        jniCommonVoidCall("resultPageClickShare", kNativeUtilClass, page, detail);
    } else {
        jniCommonVoidCall("resultPageClickShare", kNativeUtilClass);
    }
}

void launchShareActivity() {
    jniCommonVoidCall("launchShareActivity", kNativeUtilClass);
}

std::string doAction(StoreAction action, const std::string& productId) {
    // The cast is needed because `JavaValue` has no alternative for an enum. `Buy` goes over as
    // 10, so the enum's numbers are part of the contract with Java.
    return jniCommonStringCall("doAction", kNativeUtilClass, static_cast<int>(action), productId);
}

void costDiamond(int count) {
    jniCommonVoidCall("costDiamond", kNativeUtilClass, count);
}

bool isCanAdShow(AdType type, int placement, int extra) {
    // A missing method reads as "no ad can be shown", so callers that ask first will not go on to
    // show one.
    return jniCommonBoolCall("canAdShow", kNativeUtilClass, static_cast<int>(type), placement, extra);
}

void adPrepare(AdType type) {
    jniCommonVoidCall("adPrepare", kNativeUtilClass, static_cast<int>(type));
}

void showAd(AdType type, int placement, int extra) {
    // The count is taken before Java is called, as the call itself returns nothing that would tell
    // whether an ad appeared. Reward videos are not counted here.
    if (type == AdType::Interstitial) {
        CUserData::instance().AddChaAdCountStat();
    }
    jniCommonVoidCall("showAd", kNativeUtilClass, static_cast<int>(type), placement, extra);
}

bool hasGoogleGame() {
    return jniCommonBoolCall("hasGoogleGame", kNativeUtilClass);
}

bool isSignIn() {
    return jniCommonBoolCall("isSignedIn", kNativeUtilClass);
}

void SignIn() {
    jniCommonVoidCall("signIn", kNativeUtilClass);
}

void submitScore(const std::string& leaderboard, float value) {
    // A `float` gives "F" in the signature; a `double` would give "D" and miss a method declared
    // with a float.
    jniCommonVoidCall("submitScore", kNativeUtilClass, leaderboard, value);
}

void loginIn() {
    jniCommonVoidCall("loginIn", kNativeUtilClass);
}

void loginOut() {
    jniCommonVoidCall("loginOut", kNativeUtilClass);
}

bool isLogin() {
    return jniCommonBoolCall("isLogin", kNativeUtilClass);
}

std::string getToken() {
    return jniCommonStringCall("getToken", kNativeUtilClass);
}

void reqMeInfo() {
    jniCommonVoidCall("reqMeInfo", kNativeUtilClass);
}

void reqMeFriends() {
    jniCommonVoidCall("reqMeFriends", kNativeUtilClass);
}

std::string getUserPictureById(const std::string& id) {
    // `id` is the only argument; empty text can mean either a missing method or an empty or null
    // string from Java.
    return jniCommonStringCall("getUserPictureById", kNativeUtilClass, id);
}

bool isMsgSdkEnable() {
    return jniCommonBoolCall("isMessageSDKEnable", kNativeUtilClass);
}

int getMessageCount() {
    return jniCommonIntCall("getMessageCountWithRedDot", kNativeUtilClass);
}

void startMessageBox() {
    jniCommonVoidCall("startMessageBox", kNativeUtilClass, kMessageBoxSource);
}

std::string getCloudStringValue(int kind, const std::string& section, const std::string& key,
                                const std::string& fallback) {
    // `callJava` is used directly because `jniCommonStringCall` would turn a missing method into
    // empty text, hiding the difference. `fallback` serves twice: Java receives it as its own
    // default, and it is the result here when there is no answer. Empty text that Java does return
    // is kept.
    return callJava<std::string>("getStringValue", kind, section, key, fallback).value_or(fallback);
}

int getCloudIntValue(int kind, const std::string& section, const std::string& key, int fallback) {
    // A 0 from Java is a real answer and is returned as such; only the lack of an answer brings in
    // `fallback`.
    return callJava<int>("getIntValue", kind, section, key, fallback).value_or(fallback);
}

std::int32_t getCloudLongValue(int kind, const std::string& section, const std::string& key,
                               std::int32_t fallback) {
    // The fallback is widened first so that the signature ends in "J)J". Left as 32 bits it would
    // give "I)J" and the method taking a long would not be found.
    const auto value = callJava<std::int64_t>("getLongValue", kind, section, key, std::int64_t{fallback});
    // A Java value of 4294967297, which is 2^32 + 1, comes out as 1. The fallback fits in 32 bits,
    // so it passes through the widening and the cast unchanged.
    return static_cast<std::int32_t>(value.value_or(fallback));
}

bool getCloudBoolValue(int kind, const std::string& section, const std::string& key, bool fallback) {
    // Holding the answer in an optional keeps a false from Java apart from no answer, so a
    // `fallback` of true does not override a setting that is switched off.
    return callJava<bool>("getBooleanValue", kind, section, key, fallback).value_or(fallback);
}

double getCloudDoubleValue(int kind, const std::string& section, const std::string& key, double fallback) {
    return callJava<double>("getDoubleValue", kind, section, key, fallback).value_or(fallback);
}

std::string getCloudData(int kind, const std::string& key) {
    // Takes no fallback, neither here nor on the Java side, so a caller has to treat empty text as
    // "no data".
    return jniCommonStringCall("getData", kNativeUtilClass, kind, key);
}

} // namespace melorune::NativeUtils
