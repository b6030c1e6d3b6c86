/*
 * Opens an SDL window with an OpenGL ES 2 context and starts the Director's rendering in it. One
 * constructor makes the visible window, fitted to the display, and the other a hidden one of
 * exactly the given size; both choose a video driver, start SDL's video and then share open. The
 * size functions bridge window units and pixels, which differ on dense displays, and parseSize
 * checks sizes given as text.
 */
#include "proj.desktop/window/Window.h"

#include "engine/core/Format.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>

using namespace engine;

namespace {

constexpr Size PREFERRED_SIZE{720, 1280};
/// Leaves room for the title bar.
constexpr float SHARE_OF_DISPLAY = 0.92f;
// The limit both for sizes given as text and for resizing by hand.
constexpr int SMALLEST_SIDE = 120;
constexpr int STENCIL_BITS = 8;

// Adds SDL's latest error, so call it right after the SDL call that failed.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open the display");
}

/// The part of the display that windows may take, without its panels and docks.
std::optional<SDL_Rect> usableArea() {
    SDL_Rect usable;
    // An empty area counts as unknown, since fitting would scale the window down to nothing.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return std::nullopt;
    return usable;
}

/// The size, or one of its shape that leaves room in that area for the title bar.
Size fitting(Size wanted, const SDL_Rect& usable) {
    // The scale at which the window would just fill the area. For 720x1280 in 1920x1040 it is
    // 0.8125; times 0.92 that is 0.7475, which gives 538x957. The cap of 1 keeps small windows
    // from growing.
    const float room =
        std::min(static_cast<float>(usable.w) / wanted.width, static_cast<float>(usable.h) / wanted.height);
    const Size fitted = wanted * std::min(1.0f, room * SHARE_OF_DISPLAY);
    return {std::round(fitted.width), std::round(fitted.height)};
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end. Once unloaded, whatever its globals held would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

Window::Window(const char* title, std::optional<Size> size) {
    // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrides
    // this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    startVideo();
    const std::optional<SDL_Rect> usable = usableArea();
    const Size wanted = size.value_or(PREFERRED_SIZE);
    open(title, usable ? fitting(wanted, *usable) : wanted, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
    if (usable) {
        // Centred in what the panels leave, rather than on the whole display.
        int width = 0;
        int height = 0;
        // Read back because the minimum size set above may have enlarged the window.
        SDL_GetWindowSize(window.get(), &width, &height);
        SDL_SetWindowPosition(window.get(), usable->x + (usable->w - width) / 2,
                              usable->y + (usable->h - height) / 2);
    }
}

Window::Window(Size size) {
    // The override priority beats even SDL_VIDEODRIVER, unlike the plain hint of the other
    // constructor. It must be set before startVideo, which picks the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from catching SIGINT and SIGTERM and turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    open("", size, SDL_WINDOW_HIDDEN);
}

void Window::open(const char* title, Size size, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);

    window = {SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               flags | SDL_WINDOW_OPENGL),
              SDL_DestroyWindow};
    if (window)
        context = {SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext};
    // Covers both failures, as the context stays null when there is no window.
    if (!context)
        fail("cannot open an OpenGL ES 2 window");
    // The new context is already current here, which rendering needs.
    Director::instance().setFrameSize(pixelSize());
    Director::instance().startRendering();
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    // At least one pixel each way, so that nobody divides by a zero size.
    return {std::max(1, width), std::max(1, height)};
}

float Window::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // Taken from the widths alone: 1440 pixels across 720 units give 2.
    return pixelSize().width / static_cast<float>(std::max(1, width));
}

void Window::setIcon(Image icon) {
    // The surface only borrows the pixels, so `icon` must outlive it. SDL copies them in
    // SDL_SetWindowIcon, after which the surface can go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, sizeof(Pixel) * CHAR_BIT,
        icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

std::optional<Size> parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char extra = 0;
    // The %c matches only if something follows, so exactly 2 means a clean end: "540x960" gives 2,
    // "540x960px" gives 3. Five characters per number rule out overflow, and "123456x960" fails at
    // the sixth digit, where the x should be.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
        std::min(width, height) < SMALLEST_SIDE || std::max(width, height) > Image::MAX_SIDE)
        return std::nullopt;
    return Size{width, height};
}

// Uses the same limits as parseSize, so the message stays true when they change.
std::string sizeRule() {
    return format("a width and a height in pixels, each from %d to %d, such as 540x960", SMALLEST_SIDE,
                  Image::MAX_SIDE);
}
