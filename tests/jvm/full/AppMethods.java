package com.zorvan.util;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The methods that the library calls. Each notes its call, and a text method answers with that note. */
class AppMethods {
    static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private static String note(Object... arguments) {
        String call = new Throwable().getStackTrace()[1].getMethodName() + Arrays.deepToString(arguments);
        calls.add(call);
        return call;
    }

    static String getUUID() { return note(); }
    static String getMcc() { return note(); }
    static String getMnc() { return note(); }
    static String getLanguageCode() { return note(); }
    static String getCountryCode() { return note(); }
    static String getBrand() { return note(); }
    static String getAndroidId() { return note(); }
    static String getModel() { return note(); }
    static String getChannel() { return note(); }
    static String getChildChannel() { return note(); }
    static String getOSVersion() { return note(); }
    static String getpkName() { return note(); }
    static String getVersionCode() { return note(); }
    static String getVersionName() { return note(); }
    static String getNetWork() { return note(); }
    static String getToken() { return note(); }

    static boolean isFacebookInstalled() { note(); return true; }
    static boolean isMessengerInstalled() { note(); return true; }
    static boolean isTwitterInstalled() { note(); return true; }
    static boolean isWeChatInstalled() { note(); return true; }
    static boolean isWeiboInstalled() { note(); return true; }
    static boolean isNetworkAvailable() { note(); return true; }
    static boolean isSignedIn() { note(); return true; }
    static boolean hasGoogleGame() { note(); return true; }
    static boolean isLogin() { note(); return true; }
    static boolean isMessageSDKEnable() { note(); return true; }
    static boolean hasUpgradeInfo() { note(); return true; }
    static int getShareABTestType() { note(); return 7; }
    static int getAndroidIdLast() { note(); return 7; }
    static int getMessageCountWithRedDot() { note(); return 7; }

    static void inviteFriendsAtSetting() { note(); }
    static void inviteFriendsAtMainPage() { note(); }
    static void selectImage() { note(); }
    static void resultPageClickShare() { note(); }
    static void launchShareActivity() { note(); }
    static void doRateUs() { note(); }
    static void restartApp() { note(); }
    static void onCLanguage() { note(); }
    static void signIn() { note(); }
    static void playGamesOver() { note(); }
    static void loginIn() { note(); }
    static void loginOut() { note(); }
    static void reqMeInfo() { note(); }
    static void reqMeFriends() { note(); }
    static void onClickUpdate() { note(); }
    static void onGameExit() { note(); }
    static void audioQuit() { note(); }

    static void socialShare(String a, String b, String c, int d) { note(a, b, c, d); }
    static void socialShare(String a, String b, String c) { note(a, b, c); }
    static void energyShare(int a) { note(a); }
    static void sendEmail(String a, String b, String c) { note(a, b, c); }
    static void showFeedback(boolean a) { note(a); }
    static void toastTip(String a) { note(a); }
    static void resultPageClickShare(int a, int b) { note(a, b); }
    static void setLanguage(String a, String b) { note(a, b); }
    static void submitScore(String a, float b) { note(a, b); }
    static void costDiamond(int a) { note(a); }
    static void adPrepare(int a) { note(a); }
    static void showAd(int a, int b, int c) { note(a, b, c); }
    static void notifyUIChange(int a) { note(a); }
    static void startMessageBox(int a) { note(a); }
    static void reportData(String a, String b, boolean c) { note(a, b, c); }
    static void audioWriteShortBuffer(short[] a) { note(a); }
    static void audioWriteByteBuffer(byte[] a) { note(a); }
    static boolean ShareMusicTrack(String a, int b) { note(a, b); return true; }
    static boolean canAdShow(int a, int b, int c) { note(a, b, c); return true; }
    static String doAction(int a, String b) { return note(a, b); }
    static String getData(int a, String b) { return note(a, b); }
    static String getUserPictureById(String a) { return note(a); }
    static String getStringValue(int a, String b, String c, String d) { return note(a, b, c, d); }
    static int getIntValue(int a, String b, String c, int d) { note(a, b, c, d); return 7; }
    static long getLongValue(int a, String b, String c, long d) { note(a, b, c, d); return 0x500000007L; }
    static boolean getBooleanValue(int a, String b, String c, boolean d) { note(a, b, c, d); return true; }
    static double getDoubleValue(int a, String b, String c, double d) { note(a, b, c, d); return 0.25; }

    static String getPhoneCfg() { return null; }
    static int getSdkVer() { throw new IllegalStateException("thrown in Java"); }
}
