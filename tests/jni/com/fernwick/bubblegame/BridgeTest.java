package com.fernwick.bubblegame;

import com.fernwick.bubblegame.MainActivity.Request;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Base64;
import java.util.List;

/** Exchanges messages with the library both ways. Arguments: the library, the assets, a writable folder. */
public final class BridgeTest {
    private static Path data;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        data = Path.of(arguments[2]);
        check(GameRenderer.nativeContextAttributes()[5] == 8, "the game asks for a stencil buffer");
        check(GameRenderer.nativeStart(arguments[1], arguments[2], 1080, 1920), "the library starts");
        check(takeIds().equals(List.of(304, 305, 310)), "the launch asks for the settings");

        MainActivity.nativeCallback(310, "[]", 1);
        textsCrossUnharmed();
        aLevelsBytesReachTheCache();
        aPictureIsKept();
        nullsAreEmpty();
        anExceptionInJavaDoesNotStopTheGame();
        theGameRuns();
    }

    private static void textsCrossUnharmed() throws Exception {
        String text = "Zoë 日本 🎁";
        MainActivity.nativeCallback(228, text, 0);
        check(take().equals(List.of(new Request(252, text, 0))), "emoji come back");
        GameRenderer.nativePause();
        GameRenderer.nativeResume();
        check(Files.readString(data.resolve("qelsavedata.plist")).contains(text), "emoji are saved as UTF-8");

        take();
        FacebookConnectPlugin.nativeCallback(228, "a\ud83cb", 0, null);
        check(take().get(0).text().equals("a\ufffdb"), "half a surrogate pair is replaced");
    }

    private static void aLevelsBytesReachTheCache() throws Exception {
        byte[] level = {0, 1, 127, -128, -1, 0};
        MainActivity.nativeCallback(257, "file|8C", 7);
        check(take().equals(List.of(new Request(258, "0|file|8C|0", 7))), "an unknown level is downloaded");
        MainActivity.callbackDownloadLevelData(262, "8C", "file", 7, 1, level);
        MainActivity.nativeCallback(257, "file|8C", 7);
        check(take().isEmpty(), "a cached level is not downloaded");
        String cache = Files.readString(data.resolve("userdefaults.plist"));
        check(cache.contains(Base64.getEncoder().encodeToString(level)), "the cache holds the level's bytes");
    }

    private static void aPictureIsKept() {
        byte[] payload = new byte[3000];
        ByteBuffer.wrap(payload).putInt(4).put("ann".getBytes(StandardCharsets.UTF_8));
        FacebookConnectPlugin.nativeCallback(230, null, payload.length, payload);
        FacebookConnectPlugin.nativeCallback(231, null, payload.length, Arrays.copyOf(payload, 10));
        MainActivity.nativeCallback(237, "r1|ann|Ann^r2|bob|Bob", 0);
        check(take().equals(List.of(new Request(229, "bob", 0))), "only the missing picture is asked for");
    }

    private static void nullsAreEmpty() {
        MainActivity.CallbackSetUpdateAvailableInfo(255, null, 0);
        MainActivity.CallbackSetRequestUserList(null);
        MainActivity.CallbackSetServerUserList(null);
        MainActivity.CallbackJackpotUserList(null);
        MainActivity.CallbackJackpotTopRank(null);
        MainActivity.CallbackSetLevelInfo(null);
        MainActivity.callbackDownloadLevelData(262, null, null, 0, 1, null);
        MainActivity.callbackDownloadMushroomLevelData(262, null, null, 3000, 0, null);
        FacebookConnectPlugin.nativeCallback(230, null, 5000, null);
        LJniMediator.nativeInit();
        MainActivity.nativeCallback(228, null, 0);
        check(take().equals(List.of(new Request(252, "", 0))), "a null text is an empty one");
    }

    private static void anExceptionInJavaDoesNotStopTheGame() {
        MainActivity.throwsOnRequest = true;
        GameRenderer.nativePause();
        MainActivity.throwsOnRequest = false;
        check(takeIds().equals(List.of(278, 250)), "the save is uploaded after a request that threw");
        GameRenderer.nativeResume();
    }

    private static void theGameRuns() {
        MainActivity.nativeCallback(305, "[]", 1);
        for (int frame = 0; frame < 15; frame++) {
            GameRenderer.nativeDrawFrame(1f / 30);
            GameRenderer.nativeTouch(frame % 4, 540, 960);
        }
        check(takeIds().containsAll(List.of(275, 279, 307, 308, 289)), "the start screen comes on stage");
    }

    private static List<Request> take() {
        List<Request> taken = List.copyOf(MainActivity.requests);
        MainActivity.requests.clear();
        return taken;
    }

    private static List<Integer> takeIds() {
        return take().stream().map(Request::id).toList();
    }

    private static void check(boolean holds, String expectation) {
        if (!holds)
            throw new AssertionError("expected: " + expectation);
    }
}
