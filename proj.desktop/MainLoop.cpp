/*
 * Drives the game on a desktop: each turn handles the waiting events, advances the Director by the
 * time that has passed, draws, and sleeps for what is left of the frame. Events change two flags,
 * one that ends the loop and one that makes it wait while the window is minimised. Mouse events
 * become touches and typed text goes to the focused field.
 */
#include "proj.desktop/MainLoop.h"

#include "app/AppShell.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "proj.desktop/window/Window.h"

#include <SDL.h>
#include <chrono>
#include <thread>

using namespace engine;

void MainLoop::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    Director& director = Director::instance();

    Clock::time_point lastFrame = Clock::now();
    while (isOpen) {
        SDL_Event event;
        // In the background this blocks until an event comes, so nothing is updated or drawn
        // meanwhile. isOpen must be tested first: quitting also sets inBackground, and
        // SDL_WaitEvent would then wait for an event that may never come.
        while (isOpen && (inBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            handle(event);

        const Clock::time_point now = Clock::now();
        // Measured from one frame's start to the next, so the sleep is included.
        director.update(Seconds(now - std::exchange(lastFrame, now)).count());
        director.setFrameSize(window.pixelSize());
        director.draw();
        window.present();
        // With an interval of 16 ms and 5 ms of work, this sleeps 11 ms. After a slow frame the
        // difference is negative and the call returns at once.
        std::this_thread::sleep_for(Seconds(director.getFrameInterval()) - (Clock::now() - now));
    }
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // Lets the app run its background handler before the loop ends. If the window was already
        // minimised, this does nothing.
        setInBackground(true);
        isOpen = false;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN)
            setInBackground(false);
        break;
    case SDL_TEXTINPUT:
        if (TextField* field = TextField::focused())
            field->type(event.text.text);
        break;
    case SDL_KEYDOWN:
        if (TextField* field = TextField::focused(); field && event.key.keysym.sym == SDLK_BACKSPACE)
            field->eraseLast();
        break;
    default:
        handleMouse(event);
    }
}

void MainLoop::handleMouse(const SDL_Event& event) {
    Director& director = Director::instance();
    // SDL reports the mouse in window units, but toDesignPoint is given pixels: at a density of 2,
    // (100, 50) becomes (200, 100).
    const auto pointAt = [&](int x, int y) {
        return director.toDesignPoint(Vec2{x, y} * window.pixelDensity());
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        director.touchDown(pointAt(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        director.touchUp(pointAt(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEMOTION)
        director.touchMove(pointAt(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        director.turnWheel(pointAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
}

void MainLoop::setInBackground(bool background) {
    // Stores the new state and stops if it equals the old one, so the app gets its two calls
    // strictly in turn.
    if (std::exchange(inBackground, background) == background)
        return;
    if (background)
        app.applicationDidEnterBackground();
    else
        app.applicationWillEnterForeground();
}
