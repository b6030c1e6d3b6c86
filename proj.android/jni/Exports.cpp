// The Java side's answers. Each export converts its arguments and calls the function that every host calls.
// All of them must be called on the thread that draws.

#include "app/Host.h"
#include "proj.android/jni/Conversions.h"

extern "C" {

// JNI finds these functions by name, built from package, class and method. Renaming any of those
// on the Java side needs the same change here, or the Java call fails with an
// UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_nativeCallback(JNIEnv* env, jclass, jint id,
                                                                                jstring text, jint value) {
    bridge::answer(Answer{id}, toUtf8(env, text), value);
}

// The id decides which argument counts: for a picture it is `data` and the text is ignored, for
// everything else it is `text` and the bytes are ignored. Null in the one that counts arrives as
// empty.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_FacebookConnectPlugin_nativeCallback(
    JNIEnv* env, jclass, jint id, jstring text, jint value, jbyteArray data) {
    if (bridge::carriesPicture(Answer{id}))
        bridge::answerPicture(Answer{id}, toBytes(env, data), value);
    else
        bridge::answer(Answer{id}, toUtf8(env, text), value);
}

// The object argument is ignored; only the id and the number go on.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_CallbackSetUpdateAvailableInfo(
    JNIEnv*, jclass, jint id, jobject, jint value) {
    bridge::answerVersionCheck(Answer{id}, value);
}

// Mind the names: this list becomes the gift users, while setRequestUsers gets its list from
// CallbackSetServerUserList below.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_CallbackSetRequestUserList(JNIEnv* env,
                                                                                            jclass,
                                                                                            jstring text) {
    bridge::setGiftUsers(toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_CallbackSetServerUserList(JNIEnv* env,
                                                                                           jclass,
                                                                                           jstring text) {
    bridge::setRequestUsers(toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_CallbackJackpotUserList(JNIEnv* env, jclass,
                                                                                         jstring text) {
    bridge::setJackpotStandings(toUtf8(env, text));
}

// The player's own rank comes by itself, apart from the standings that CallbackJackpotUserList
// delivers, so neither call may count on the other having run.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_CallbackJackpotTopRank(JNIEnv* env, jclass,
                                                                                        jstring text) {
    bridge::setJackpotOwnRank(toUtf8(env, text));
}

// Carries no id, like the user lists above: the text goes to one fixed setter instead of answering
// a numbered request.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_CallbackSetLevelInfo(JNIEnv* env, jclass,
                                                                                      jstring text) {
    bridge::setAiLevelInfos(toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_callbackDownloadLevelData(
    JNIEnv* env, jclass, jint id, jstring levelName, jstring fileName, jint levelId, jint result,
    jbyteArray data) {
    // Held in a named local, so the buffer lives until deliverLevel has returned. Null data gives
    // an empty buffer and is still delivered, together with `result`.
    const auto bytes = toBytes(env, data);
    bridge::deliverLevel(Answer{id}, {levelId, toUtf8(env, levelName), toUtf8(env, fileName), bytes}, result);
}

// Differs from callbackDownloadLevelData in its last number, which is the hut and not a result.
// Both are plain ints, so the compiler would not notice if the two were mixed up.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_MainActivity_callbackDownloadMushroomLevelData(
    JNIEnv* env, jclass, jint id, jstring levelName, jstring fileName, jint levelId, jint hut,
    jbyteArray data) {
    const auto bytes = toBytes(env, data);
    bridge::deliverHutLevel(Answer{id}, {levelId, toUtf8(env, levelName), toUtf8(env, fileName), bytes}, hut);
}

/// The mediator class declares this method; there is nothing for it to do.
JNIEXPORT void JNICALL Java_com_fernwick_bubblegame_LJniMediator_nativeInit(JNIEnv*, jclass) {}

} // extern "C"
