#pragma once

#include <cstdint>
#include <jni.h>
#include <string>
#include <vector>

// Texts cross as UTF-16. JNI's own "UTF" functions speak a modified UTF-8, which garbles emoji and aborts on
// malformed input.

/// Null gives an empty text.
std::string toUtf8(JNIEnv* env, jstring text);
/// A new local reference, or null with an exception pending.
jstring toJavaString(JNIEnv* env, std::string_view text);
/// Null gives no bytes.
std::vector<std::uint8_t> toBytes(JNIEnv* env, jbyteArray array);
