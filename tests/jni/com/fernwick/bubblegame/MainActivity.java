package com.fernwick.bubblegame;

import java.util.ArrayList;
import java.util.List;

/** The least that the library needs of the app's activity. It records the game's requests. */
public final class MainActivity {
    record Request(int id, String text, int value) {}

    static final List<Request> requests = new ArrayList<>();
    static boolean throwsOnRequest;

    static boolean receivedFromQuorbix(int id, String text, int value) {
        requests.add(new Request(id, text, value));
        if (throwsOnRequest)
            throw new IllegalStateException("thrown on purpose");
        return true;
    }

    static native void nativeCallback(int id, String text, int value);
    static native void CallbackSetUpdateAvailableInfo(int id, String unused, int value);
    static native void CallbackSetRequestUserList(String text);
    static native void CallbackSetServerUserList(String text);
    static native void CallbackJackpotUserList(String text);
    static native void CallbackJackpotTopRank(String text);
    static native void CallbackSetLevelInfo(String text);
    static native void callbackDownloadLevelData(
        int id, String levelName, String fileName, int levelId, int result, byte[] data);
    static native void callbackDownloadMushroomLevelData(
        int id, String levelName, String fileName, int levelId, int hut, byte[] data);
}

final class FacebookConnectPlugin {
    static native void nativeCallback(int id, String text, int value, byte[] data);
}

final class LJniMediator {
    static native void nativeInit();
}

final class GameRenderer {
    static native int[] nativeContextAttributes();
    static native boolean nativeStart(String assetFolder, String writableFolder, int width, int height);
    static native void nativeSurfaceChanged(int width, int height);
    static native void nativeDrawFrame(float seconds);
    static native void nativeTouch(int action, float x, float y);
    static native void nativePause();
    static native void nativeResume();
}
