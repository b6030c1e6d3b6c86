// How a Java side runs the game: the native methods of its class GameRenderer. All of them must be called on
// the thread that draws.

#include "app/AppShell.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "proj.android/jni/Conversions.h"
#include "proj.android/jni/JavaHost.h"
#include "screens/Launch.h"

using namespace engine;

namespace {

/// The actions of Android's MotionEvent.
enum TouchAction { TOUCH_DOWN, TOUCH_UP, TOUCH_MOVE, TOUCH_CANCEL };

void setFrameSize(jint width, jint height) {
    Director::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    // Both last as long as the process: Java may still be drawing while static objects are destroyed.
    bridge::setHost(new JavaHost(vm, env));
    new AppShell;
    return JNI_VERSION_1_6;
}

/// The bits of red, green, blue, alpha, depth and stencil that the surface should have.
JNIEXPORT jintArray JNICALL Java_com_fernwick_bubblegame_GameRenderer_nativeContextAttributes(JNIEnv* env,
                                                                                              jclass) {
    const auto [red, green, blue, alpha, depth, stencil] = AppShell::glContextAttributes();
    const jint bits[] = {red, green, blue, alpha, depth, stencil};
    const jintArray array = env->NewIntArray(std::size(bits));
    if (array)
        env->SetIntArrayRegion(array, 0, std::size(bits), bits);
    return array;
}

/// Launches the game from an unpacked asset tree. False when the writable folder cannot be made.
JNIEXPORT jboolean JNICALL Java_com_fernwick_bubblegame_GameRenderer_nativeStart(JNIEnv* env, jclass,
                                                                                 jstring assetFolder,
                                                                                 jstring writableFolder,
                                                                                 jint width, jint height) {
    files::setAssetRoot(toUtf8(env, assetFolder));
    if (!files::setWritableFolder(toUtf8(env, writableFolder)))
        return JNI_FALSE;
    setFrameSize(width, height);
    audio::open();
    installScreens();
    return AppShell::app->applicationDidFinishLaunching();
}

/// Call it with the GL context current. Until then the game runs unseen.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_GameRenderer_nativeSurfaceChanged(JNIEnv*, jclass,
                                                                                      jint width,
                                                                                      jint height) {
    setFrameSize(width, height);
    if (!Director::instance().getRenderer())
        Director::instance().startRendering();
}

JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_GameRenderer_nativeDrawFrame(JNIEnv*, jclass,
                                                                                 jfloat seconds) {
    Director::instance().update(seconds);
    Director::instance().draw();
}

/// The point is in pixels from the surface's top left.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_GameRenderer_nativeTouch(JNIEnv*, jclass, jint action,
                                                                             jfloat x, jfloat y) {
    Director& director = Director::instance();
    const Vec2 point = director.toDesignPoint({x, y});
    switch (action) {
    case TOUCH_DOWN:
        return director.touchDown(point);
    case TOUCH_UP:
        return director.touchUp(point);
    case TOUCH_MOVE:
        return director.touchMove(point);
    case TOUCH_CANCEL:
        return director.touchCancel();
    }
}

JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_GameRenderer_nativePause(JNIEnv*, jclass) {
    AppShell::app->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_GameRenderer_nativeResume(JNIEnv*, jclass) {
    AppShell::app->applicationWillEnterForeground();
}

} // extern "C"
