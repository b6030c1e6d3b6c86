#include "proj.android/jni/JavaHost.h"

#include "proj.android/jni/Conversions.h"

JavaHost::JavaHost(JavaVM* machine, JNIEnv* env) : vm(machine) {
    if (const jclass found = env->FindClass("com/fernwick/bubblegame/MainActivity")) {
        activity = static_cast<jclass>(env->NewGlobalRef(found));
        receiver = env->GetStaticMethodID(activity, "receivedFromQuorbix", "(ILjava/lang/String;I)Z");
    }
    env->ExceptionClear();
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
