// Linked with the library's exports, this lets BridgeCheck.java start the game and make it call Java.

#include "core/CLogic.h"
#include "data/player/CUserData.h"
#include "driver/Driver.h"
#include "platform/DeviceHelper.h"
#include "platform/JniHelpers.h"
#include "platform/jni/JniBridge.h"

#include <sstream>
#include <thread>

namespace melorune {
namespace {

// The characters take 2, 3 and 4 bytes in UTF-8. The last lies outside the 16-bit range and needs
// a surrogate pair, so these 9 bytes are 4 units of UTF-16, and a conversion that handles just the
// short forms would damage the text.
const std::string kText = "é音🎵";

// Owned from startGame to stopGame. balances uses it without a check, so Java may call that only
// between the two.
std::unique_ptr<Driver> game;
engine::Subscription touchLog;

void callVoidMethods() {
    using namespace NativeUtils;
    // The list deduces a single pointer type, so it can hold only functions of the same signature;
    // those with arguments need calls of their own.
    for (const auto call : {ShowFriends, inviteFriendsAtMainPage, showSystemAlbum, launchShareActivity,
                            doRateUs, restartApp, notifyLanguageInited, SignIn, playGamesOver, loginIn,
                            loginOut, reqMeInfo, reqMeFriends, onClickUpdate, onGameExit, startMessageBox}) {
        call();
    }
    for (const auto call : {energyShare, costDiamond, notifyUIChange}) {
        call(3);
    }
    socialShare(kText, "b", "c", 4);
    socialShare("a", "b", "c");
    sendEmail("a", "b", "c");
    showFeedback(true);
    // E9 opens a three-byte sequence in UTF-8, but the string ends there, so the text that has to
    // reach Java is malformed.
    toastTip("cut \xE9");
    resultPageClickShare(0, 1);
    resultPageClickShare(2, 1);
    setLanguage("zh", "TW");
    submitScore("a", 7.5f);
    adPrepare(AdType::Interstitial);
    showAd(AdType::RewardVideo, 6, 0);
    reportData("a", "b", false);
    // 300 needs more than 8 bits and -1 has all bits set, so an array passed at the wrong width or
    // sign would show.
    callJava("audioWriteShortBuffer", std::vector<std::int16_t>{-1, 300});
    callJava("audioWriteByteBuffer", std::vector<std::int8_t>{-1});
    callJava("audioQuit");
}

/// The results, a line for each kind.
std::string callOtherMethods() {
    using namespace NativeUtils;
    std::ostringstream results;
    for (const auto call :
         {DeviceHelper::getUid, DeviceHelper::getMcc, DeviceHelper::getCountry, DeviceHelper::getLanguage,
          DeviceHelper::getVersion, getCountryCode, getBrand, getAndroidId, getModel, getChannel,
          getChildChannel, getOSVersion, getpkName, getVersionName, getNetWork, getToken}) {
        // Written without separators, so the whole group becomes one line, in the order of the
        // list.
        results << call();
    }
    results << '\n';
    for (const auto call :
         {isFacebookInstalled, isMessengerInstalled, isTwitterInstalled, isWeChatInstalled, isWeiboInstalled,
          isNetworkAvailable, isSignIn, hasGoogleGame, isLogin, isMsgSdkEnable, hasUpgradeInfo}) {
        results << call();
    }
    results << ShareMusicTrack("a", 2) << isCanAdShow(AdType::RewardVideo, 6, 0) << '\n';
    results << getShareABTestType() << getAndroidIdLast() << getMessageCount() << '\n';
    results << doAction(StoreAction::Buy, kText) << getCloudData(2, "k") << getUserPictureById("a")
            << callJava<std::string>("getPhoneCfg").value_or("") << '\n';
    // Spaces keep neighbouring numbers apart here, as the run-together form of the lines above
    // would not.
    results << getCloudStringValue(2, "s", "k", "d") << ' ' << getCloudIntValue(2, "s", "k", 5) << ' '
            << getCloudLongValue(2, "s", "k", -1) << ' ' << getCloudBoolValue(2, "s", "k", false) << ' '
            << getCloudDoubleValue(2, "s", "k", 1.5) << '\n';
    // The size counts UTF-16 units. The second call names a class that does not exist, so it shows
    // what the helper returns after a failed lookup.
    results << JniHelpers::jniUtf8ToUnicode("getUserPictureById", kNativeUtilClass, kText).size()
            << JniHelpers::jniCommonIntCall("getAndroidIdLast", "no/such/Class");
    return results.str();
}

} // namespace

extern "C" {

JNIEXPORT jstring Java_com_zorvan_util_BridgeCheck_callEverything(JNIEnv* env, jclass) {
    // Some of the game's calls come from threads that Java has never seen.
    std::jthread(callVoidMethods).join();
    // The join above has already waited for the other thread, so the two groups of calls never
    // overlap; this group runs on Java's own thread.
    return toJavaString(*env, callOtherMethods());
}

JNIEXPORT void Java_com_zorvan_util_BridgeCheck_callThrowingMethod(JNIEnv*, jclass) {
    // Both results are dropped. JNI permits few calls while an exception is pending, so one left
    // over from this call would disturb the next.
    callJava<int>("getSdkVer");
    NativeUtils::getUUID();
}

JNIEXPORT jboolean Java_com_zorvan_util_BridgeCheck_startGame(JNIEnv*, jclass) {
    // Fetched before the driver exists and installed again by the start callback, so that the game
    // talks to real Java whatever bridge the driver has set up by then.
    JavaBridge& realJava = JavaBridge::current();
    game = std::make_unique<Driver>();
    game->config().window.reset();
    // If the start fails, the driver is still held, and stopGame or another startGame releases it.
    if (!game->start([&realJava] { JavaBridge::install(&realJava); }) || !game->untilStarted()) {
        return JNI_FALSE;
    }
    // The values all differ, so two facts that were swapped on the way to Java could not look
    // right.
    logic().shareGrade = 4;
    logic().shareHallKind = "2";
    logic().shareScoreText = "321";
    logic().shareRankPercent = 87;
    // The cast demands exactly a std::string; a notification that carries another type, even a
    // string literal, makes it throw.
    touchLog = engine::notifications().observe("touchLog", [](const std::any& text) {
        CUserData::instance().SetAlbumText(std::any_cast<std::string>(text));
    });
    return JNI_TRUE;
}

/// Lives, gold and diamonds, a frame later.
JNIEXPORT jintArray Java_com_zorvan_util_BridgeCheck_balances(JNIEnv* env, jclass) {
    game->frames(1);
    const Driver::State state = game->state();
    const std::array<jint, 3> numbers{state.lives, state.gold, state.diamonds};
    jintArray array = env->NewIntArray(numbers.size());
    // The array is a local reference, which the return hands to Java, so nothing here deletes it.
    env->SetIntArrayRegion(array, 0, numbers.size(), numbers.data());
    return array;
}

JNIEXPORT void Java_com_zorvan_util_BridgeCheck_stopGame(JNIEnv*, jclass) {
    // The observer goes before the game, so no touch log is handled while the game is being torn
    // down.
    touchLog = {};
    game.reset();
}

} // extern "C"
} // namespace melorune
