#pragma once

#include "app/Host.h"

#include <jni.h>

/// The app's Java side as the game's host: every request becomes one call of a static method of the
/// activity. Without that method, requests are dropped, which the log says once, when the library loads.
class JavaHost final : public Host {
public:
    /// Must run while the library is being loaded, when the app's own classes can be found.
    JavaHost(JavaVM* machine, JNIEnv* env);

    void receive(Request request, const std::string& text, int value) override;

private:
    JavaVM* vm;
    jclass activity = nullptr;
    jmethodID receiver = nullptr;
};
