// The native methods of the app's Java classes. Each only converts its arguments for `NativeCallbacks`.

#include "engine/scene/Director.h"
#include "platform/CrashHandler.h"
#include "platform/NativeCallbacks.h"
#include "platform/jni/JniBridge.h"

namespace melorune {
namespace {

/// Without the engine there is no game to tell, and the answer is 0 or empty.
template <typename Result, typename... Parameters, typename... Arguments>
Result relay(Result (*callback)(Parameters...), const Arguments&... arguments) {
    // The callback runs at once, on the Java thread that made the call; nothing is queued here.
    // `Result()` is valid for void too, so callbacks with and without a result share this one
    // check. The callback's parameter types are deduced apart from the arguments, so each argument
    // converts as in a plain call.
    return engine::Director::current() != nullptr ? callback(arguments...) : Result();
}

} // namespace

extern "C" {

// The virtual machine calls this while it loads the library, which is the moment that `JniBridge`
// needs to find the app's class.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    // Static, because the pointer that is installed below has to stay good after this function
    // returns.
    static JniBridge bridge(*machine);
    JavaBridge::install(&bridge);
#ifdef __ANDROID__
    // A desktop's virtual machine raises the signals of a crash in its ordinary work, so there it keeps them.
    registerExceptionHandler("/mnt/sdcard/Android/data/" + NativeUtils::getpkName() + "/files");
#endif
    // Names the JNI version that the library needs, the same one that `JniBridge` asks for in
    // `GetEnv`. The machine refuses to load a library that answers with a version it does not
    // support.
    return JNI_VERSION_1_6;
}

// The machine finds these functions by name, built from the Java package, class and method.
// Renaming either side alone still compiles, but the first call from Java then throws an
// UnsatisfiedLinkError.
JNIEXPORT void Java_com_zorvan_util_Renderer_nativeTouchLog(JNIEnv* env, jclass, jstring text) {
    relay(NativeCallbacks::touchLog, fromJavaString(*env, text));
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_notifyNetWorkChange(JNIEnv*, jclass, jint state) {
    relay(NativeCallbacks::notifyNetWorkChange, state);
}

// Both texts are copied into C++ strings before `relay` looks for the engine, so the callback
// never handles a Java reference.
JNIEXPORT void Java_com_zorvan_util_NativeUtil_reportData(JNIEnv* env, jclass, jstring table, jstring data) {
    relay(NativeCallbacks::reportData, fromJavaString(*env, table), fromJavaString(*env, data));
}

JNIEXPORT jint Java_com_zorvan_util_NativeUtil_getInstallTime(JNIEnv*, jclass) {
    return relay(NativeCallbacks::getInstallTime);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_payCallback(JNIEnv*, jclass, jint code) {
    relay(NativeCallbacks::payCallback, code);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_getPriceCallback(JNIEnv* env, jclass, jstring prices) {
    relay(NativeCallbacks::getPriceCallback, fromJavaString(*env, prices));
}

// The first number is dropped, but it has to stay in the parameter list: the exported name says
// nothing of the parameter types, so a list that differs from the Java declaration would link and
// then read the wrong arguments.
JNIEXPORT void Java_com_zorvan_util_NativeUtil_shareCallback(JNIEnv*, jclass, jint, jint result) {
    relay(NativeCallbacks::shareCallback, result);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_sendEmailCallback(JNIEnv*, jclass, jint result) {
    relay(NativeCallbacks::sendEmailCallback, result);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_notifySelectImageResult(JNIEnv* env, jclass, jboolean picked,
                                                                       jstring path) {
    // A jboolean is an unsigned byte, and the comparison makes it a real bool. A null path arrives
    // as an empty text.
    relay(NativeCallbacks::notifySelectImageResult, picked != 0, fromJavaString(*env, path));
}

JNIEXPORT jint Java_com_zorvan_util_NativeUtil_getScoreLevel(JNIEnv*, jclass) {
    return relay(NativeCallbacks::getScoreLevel);
}

// The text is made into a new Java string even when there is no engine, so Java then receives an
// empty string and not null. The reference is a local one, which the machine frees after the
// return to Java. The other methods that return a jstring work the same way.
JNIEXPORT jstring Java_com_zorvan_util_NativeUtil_getHallLevel(JNIEnv* env, jclass) {
    return toJavaString(*env, relay(NativeCallbacks::getHallLevel));
}

JNIEXPORT jstring Java_com_zorvan_util_NativeUtil_getAlbumPersonalText(JNIEnv* env, jclass) {
    return toJavaString(*env, relay(NativeCallbacks::getAlbumPersonalText));
}

JNIEXPORT jstring Java_com_zorvan_util_NativeUtil_getSongName(JNIEnv* env, jclass) {
    return toJavaString(*env, relay(NativeCallbacks::getSongName));
}

JNIEXPORT jstring Java_com_zorvan_util_NativeUtil_getScore(JNIEnv* env, jclass) {
    return toJavaString(*env, relay(NativeCallbacks::getScore));
}

JNIEXPORT jfloat Java_com_zorvan_util_NativeUtil_getRankPercent(JNIEnv*, jclass) {
    return relay(NativeCallbacks::getRankPercent);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_reportTask(JNIEnv*, jclass) {
    relay(NativeCallbacks::reportTask);
}

// Three numbers of one type follow each other here, so the compiler would not notice a swap; their
// order has to match both the Java declaration and the callback.
JNIEXPORT void Java_com_zorvan_util_NativeUtil_reportTabshowOfShare(JNIEnv*, jclass, jint tab, jint area,
                                                                    jint action) {
    relay(NativeCallbacks::reportTabshowOfShare, tab, area, action);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_nativeReportGameSerivesResult(JNIEnv*, jclass,
                                                                             jboolean signedIn) {
    relay(NativeCallbacks::nativeReportGameSerivesResult, signedIn != 0);
}

JNIEXPORT jint Java_com_zorvan_util_NativeUtil_gameInit(JNIEnv*, jclass) {
    return relay(NativeCallbacks::gameInit);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_refreshSDKMessage(JNIEnv*, jclass) {
    relay(NativeCallbacks::refreshSDKMessage);
}

// The direction travels as a flag beside the count, and no sign is applied to the count here. Gold
// and diamonds below follow the same pattern.
JNIEXPORT void Java_com_zorvan_util_NativeUtil_modifyEnergy(JNIEnv*, jclass, jboolean add, jint count) {
    relay(NativeCallbacks::modifyEnergy, add != 0, count);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_modifyGold(JNIEnv*, jclass, jboolean add, jint count) {
    relay(NativeCallbacks::modifyGold, add != 0, count);
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_modifyDiamond(JNIEnv*, jclass, jboolean add, jint count) {
    relay(NativeCallbacks::modifyDiamond, add != 0, count);
}

// The second number is dropped. The third becomes an `AdType` without a check of its range, so the
// numbers on the Java side have to agree with that type.
JNIEXPORT void Java_com_zorvan_util_NativeUtil_adStatusCallback(JNIEnv*, jclass, jint result, jint,
                                                                jint type) {
    relay(NativeCallbacks::adStatusCallback, result, AdType{type});
}

JNIEXPORT void Java_com_zorvan_util_NativeUtil_backKeyClicked(JNIEnv*, jclass) {
    relay(NativeCallbacks::backKeyClicked);
}

// The Java class declares these too, but the game has no use for what they carry.
JNIEXPORT void Java_com_zorvan_util_NativeUtil_sendConsumeInfo(JNIEnv*, jclass) {}
// Even an empty body has to be exported, since calling a declared native method that has none
// throws an error in Java.
JNIEXPORT void Java_com_zorvan_util_NativeUtil_sendOrderInfo(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zorvan_util_NativeUtil_loginCallback(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zorvan_util_NativeUtil_reqMeInfoCallback(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zorvan_util_NativeUtil_reqMeFriendsCallback(JNIEnv*, jclass) {}

} // extern "C"
} // namespace melorune
