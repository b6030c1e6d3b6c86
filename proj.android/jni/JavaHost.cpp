#include "proj.android/jni/JavaHost.h"

#include "engine/core/Log.h"
#include "proj.android/jni/Conversions.h"

namespace {

constexpr const char* ACTIVITY_CLASS = "com/fernwick/bubblegame/MainActivity";
constexpr const char* RECEIVER_NAME = "receivedFromQuorbix";
constexpr const char* RECEIVER_SIGNATURE = "(ILjava/lang/String;I)Z";

} // namespace

JavaHost::JavaHost(JavaVM* machine, JNIEnv* env) : vm(machine) {
    if (const jclass found = env->FindClass(ACTIVITY_CLASS)) {
        activity = static_cast<jclass>(env->NewGlobalRef(found));
        receiver = env->GetStaticMethodID(activity, RECEIVER_NAME, RECEIVER_SIGNATURE);
    }
    env->ExceptionClear();
    // This is the only time it is said: every request of the process is dropped from now on.
    if (!activity)
        engine::logError("No class %s: the game's requests will not reach the app", ACTIVITY_CLASS);
    else if (!receiver)
        engine::logError("No static method %s %s in %s: the game's requests will not reach the app",
                         RECEIVER_NAME, RECEIVER_SIGNATURE, ACTIVITY_CLASS);
}

void JavaHost::receive(Request request, const std::string& text, int value) {
    JNIEnv* env = nullptr;
    if (!receiver || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return;

    if (const jstring javaText = toJavaString(env, text)) {
        env->CallStaticBooleanMethod(activity, receiver, static_cast<jint>(request), javaText, value);
        env->DeleteLocalRef(javaText);
    }
    // The game goes on to its next request, which JNI forbids while an exception is pending.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
}
