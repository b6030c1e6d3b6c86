#pragma once

class AppShell;
class Window;
union SDL_Event;

/// Runs the game in a window until that is closed. The mouse is the finger, and a minimised window is an
/// application in the background.
class MainLoop {
public:
    MainLoop(Window& shownIn, AppShell& application) : window(shownIn), app(application) {}

    void run();

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void setInBackground(bool background);

    Window& window;
    AppShell& app;
    bool isOpen = true;
    bool inBackground = false;
};
