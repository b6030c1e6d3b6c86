#pragma once

#include "engine/render/Image.h"

#include <memory>

struct SDL_Window;

/// A window with a current OpenGL ES 2 context, which the director draws into. Construction throws
/// `std::runtime_error` with one line for the user when there is no display or no OpenGL.
class Window {
public:
    /// A resizable window on the display, of the size given or else a portrait one. It is made smaller, in
    /// the same shape, where the display has not the room for it and its title bar.
    Window(const char* title, std::optional<engine::Size> size);
    /// A surface that needs no display, for tests and tools.
    explicit Window(engine::Size size);

    /// The drawable area in pixels.
    engine::Size pixelSize() const;
    /// How many pixels one unit of the mouse's coordinates covers.
    float pixelDensity() const;
    void setIcon(engine::Image icon);
    void present();

private:
    void open(const char* title, engine::Size size, unsigned flags);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, nullptr};
};

/// Reads "1080x1920"; nothing for any other shape, or for sides that no screen has.
std::optional<engine::Size> parseSize(const std::string& text);
/// What `parseSize` takes, for a message to the user.
std::string sizeRule();
