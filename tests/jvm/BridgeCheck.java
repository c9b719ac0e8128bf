package com.zorvan.util;

import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;

/** Checks the bridge in a real virtual machine. Its arguments are a scenario and the library to load. */
class BridgeCheck {
    private static final String TEXT = "é音🎵";

    private static native String callEverything();
    private static native void callThrowingMethod();
    private static native boolean startGame();
    private static native int[] balances();
    private static native void stopGame();

    public static void main(String[] arguments) throws ReflectiveOperationException {
        System.load(arguments[1]);
        BridgeCheck.class.getDeclaredMethod(arguments[0]).invoke(null);
    }

    static void everyExportCanBeCalled() throws ReflectiveOperationException {
        Method[] exports = NativeUtil.class.getDeclaredMethods();
        expect(29, exports.length);
        for (Method export : exports) {
            export.invoke(null, Arrays.stream(export.getParameterTypes()).map(BridgeCheck::zeroOf).toArray());
        }
        Renderer.nativeTouchLog(TEXT);
    }

    static void exportsReachTheGame() throws ReflectiveOperationException {
        expect(0, NativeUtil.gameInit());
        expect(true, startGame());
        expect(1, NativeUtil.gameInit());
        everyExportCanBeCalled();
        expect(TEXT, NativeUtil.getAlbumPersonalText());
        expect(List.of(4, "2", "321", 87f), List.of(NativeUtil.getScoreLevel(), NativeUtil.getHallLevel(),
                                                    NativeUtil.getScore(), NativeUtil.getRankPercent()));
        int[] before = balances();
        NativeUtil.modifyEnergy(false, 2);
        NativeUtil.modifyGold(true, 50);
        NativeUtil.modifyDiamond(true, 9);
        NativeUtil.modifyDiamond(false, 4);
        int[] after = balances();
        expect(List.of(-2, 50, 5), List.of(after[0] - before[0], after[1] - before[1], after[2] - before[2]));
        stopGame();
    }

    static void callsCarryTheirArgumentsAndResults() {
        expect("""
            getUUID[]getMcc[]getMnc[]getLanguageCode[]getVersionCode[]getCountryCode[]getBrand[]getAndroidId[]\
            getModel[]getChannel[]getChildChannel[]getOSVersion[]getpkName[]getVersionName[]getNetWork[]getToken[]
            1111111111111
            777
            doAction[10, é音🎵]getData[2, k]getUserPictureById[a]
            getStringValue[2, s, k, d] 7 7 1 0.25
            40""", callEverything());
        String calls = String.join(" ", AppMethods.calls);
        expect("""
            inviteFriendsAtSetting[] inviteFriendsAtMainPage[] selectImage[] launchShareActivity[] doRateUs[] \
            restartApp[] onCLanguage[] signIn[] playGamesOver[] loginIn[] loginOut[] reqMeInfo[] reqMeFriends[] \
            onClickUpdate[] onGameExit[] startMessageBox[200] energyShare[3] costDiamond[3] notifyUIChange[3] \
            socialShare[é音🎵, b, c, 4] socialShare[a, b, c] sendEmail[a, b, c] showFeedback[true] \
            toastTip[cut \uFFFD] resultPageClickShare[] resultPageClickShare[2, 1] setLanguage[zh, TW] \
            submitScore[a, 7.5] adPrepare[2] showAd[1, 6, 0] reportData[a, b, false] \
            audioWriteShortBuffer[[-1, 300]] audioWriteByteBuffer[[-1]] audioQuit[]""",
            calls.substring(0, calls.indexOf(" getUUID")));
        expect(true, AppMethods.calls.containsAll(List.of("ShareMusicTrack[a, 2]", "canAdShow[1, 6, 0]",
            "getIntValue[2, s, k, 5]", "getLongValue[2, s, k, -1]", "getDoubleValue[2, s, k, 1.5]")));
    }

    static void anExceptionReachesTheJavaCaller() {
        String caught = "nothing";
        try {
            callThrowingMethod();
        } catch (IllegalStateException exception) {
            caught = exception.getMessage();
        }
        expect("thrown in Java", caught);
    }

    static void missingMethodsGiveTheirFailureValues() {
        expect("\n0000000000000\n000\n\nd 5 -1 0 1.5\n00", callEverything());
    }

    private static Object zeroOf(Class<?> type) {
        return Array.get(Array.newInstance(type, 1), 0);
    }

    private static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("expected\n" + expected + "\nbut found\n" + actual);
        }
    }
}
