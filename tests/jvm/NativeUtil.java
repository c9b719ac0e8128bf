package com.zorvan.util;

/** The app's side of the bridge: the library's exports, beside the methods that it calls. */
class NativeUtil extends AppMethods {
    static native void notifyNetWorkChange(int state);
    static native void reportData(String table, String data);
    static native int getInstallTime();
    static native void payCallback(int code);
    static native void sendConsumeInfo(String info);
    static native void sendOrderInfo(String info);
    static native void getPriceCallback(String prices);
    static native void shareCallback(int platform, int result);
    static native void sendEmailCallback(int result);
    static native void loginCallback(int result);
    static native void reqMeInfoCallback(String info);
    static native void reqMeFriendsCallback(String friends);
    static native void notifySelectImageResult(boolean picked, String path);
    static native int getScoreLevel();
    static native String getHallLevel();
    static native String getAlbumPersonalText();
    static native String getSongName();
    static native String getScore();
    static native float getRankPercent();
    static native void reportTask();
    static native void reportTabshowOfShare(int tab, int area, int action);
    static native void nativeReportGameSerivesResult(boolean signedIn);
    static native int gameInit();
    static native void refreshSDKMessage();
    static native void modifyEnergy(boolean add, int count);
    static native void modifyGold(boolean add, int count);
    static native void modifyDiamond(boolean add, int count);
    static native void adStatusCallback(int result, int placement, int type);
    static native void backKeyClicked();
}

class Renderer {
    static native void nativeTouchLog(String text);
}
