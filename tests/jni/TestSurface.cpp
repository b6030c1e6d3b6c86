// The native half of the test's class TestSurface: what a phone's GL view would give the library.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

#include <array>

extern "C" {

// Opens a hidden window on SDL's offscreen driver and makes its GLES 2 context current on the
// calling thread, so GL calls meant for it must come from that thread. The driver hint has to be
// set before the video subsystem starts, and the attributes before the window is made.
JNIEXPORT jboolean JNICALL Java_com_fernwick_bubblegame_TestSurface_open(JNIEnv*, jclass, jint width,
                                                                         jint height, jint stencilBits) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return JNI_FALSE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && SDL_GL_CreateContext(window);
}

// Packs a pixel as 0xRRGGBB without alpha, so 255, 128, 0 gives 0xFF8000; y counts from the bottom
// edge.
JNIEXPORT jint JNICALL Java_com_fernwick_bubblegame_TestSurface_colorAt(JNIEnv*, jclass, jint x, jint y) {
    std::array<GLubyte, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // extern "C"
