package com.fernwick.bubblegame;

import com.fernwick.bubblegame.MainActivity.Request;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Base64;
import java.util.List;
import java.util.Set;
import java.util.stream.IntStream;

/**
 * Exchanges messages with the library both ways, and has it draw and take touches. Arguments: the library,
 * the test surface's library, the assets, a writable folder.
 */
public final class BridgeTest {
    private static final int WIDTH = 270;
    private static final int HEIGHT = 480;
    private static final int MANY_COLORS = 50;
    private static final float FIRST_LEVEL_X = 98;
    private static final float FIRST_LEVEL_Y = 457;

    private static Path data;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        System.load(arguments[1]);
        data = Path.of(arguments[3]);
        check(GameRenderer.nativeContextAttributes()[5] == 8, "the game asks for a stencil buffer");
        check(GameRenderer.nativeStart(arguments[2], arguments[3], WIDTH, HEIGHT), "the library starts");
        check(takeIds().equals(List.of(304, 305, 310)), "the launch asks for the settings");

        MainActivity.nativeCallback(310, "[]", 1);
        textsCrossUnharmed();
        aLevelsBytesReachTheCache();
        aPictureIsKept();
        nullsAreEmpty();
        anExceptionInJavaDoesNotStopTheGame();
        theGameRunsUnseen();
        theGameDrawsOnceItHasASurface();
        aTouchReachesTheMap();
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

    private static void theGameRunsUnseen() {
        MainActivity.nativeCallback(305, "[]", 1);
        for (int frame = 0; frame < 15; frame++) {
            GameRenderer.nativeDrawFrame(1f / 30);
            GameRenderer.nativeTouch(frame % 4, WIDTH / 2, HEIGHT / 2);
        }
        check(takeIds().containsAll(List.of(275, 279, 307, 308, 289)), "the start screen comes on stage");
    }

    private static void theGameDrawsOnceItHasASurface() {
        check(TestSurface.open(WIDTH, HEIGHT, GameRenderer.nativeContextAttributes()[5]), "a surface opens");
        GameRenderer.nativeSurfaceChanged(WIDTH, HEIGHT);
        runFor(0.1f);
        List<Integer> startScreen = middleColumn();
        check(Set.copyOf(startScreen).size() > MANY_COLORS, "the start screen's picture is drawn");

        runFor(6);
        check(take().contains(new Request(282, "", 1002)), "the map follows");
        List<Integer> map = middleColumn();
        check(Set.copyOf(map).size() > MANY_COLORS && !map.equals(startScreen), "the map is drawn");
    }

    private static void aTouchReachesTheMap() {
        for (int action : new int[] {0, 1}) {
            GameRenderer.nativeTouch(action, FIRST_LEVEL_X, FIRST_LEVEL_Y);
            runFor(0.2f);
        }
        check(takeIds().contains(256), "a tap on the first level asks for it");
    }

    private static List<Integer> middleColumn() {
        return IntStream.range(0, HEIGHT).mapToObj(y -> TestSurface.colorAt(WIDTH / 2, y)).toList();
    }

    private static void runFor(float seconds) {
        for (int frame = 0; frame < seconds * 30; frame++)
            GameRenderer.nativeDrawFrame(1f / 30);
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
