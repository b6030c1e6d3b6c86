#pragma once

#include "app/AppShell.h"
#include "proj.desktop/window/Window.h"
#include "services/OfflineHost.h"
#include "tools/drive/Value.h"

/// One run of the whole game with the offline services, no window and a virtual clock. A process has one.
class Session {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 30;

    struct Options {
        std::string dataFolder;
        engine::Size size{1080, 1920};
        std::uint64_t seed = 1;
        /// Noon (UTC) on 15 January 2026.
        std::int64_t clock = 1768478400;
        bool renders = true;
        /// Only every so-manyth frame is drawn.
        int drawEvery = 1;
        OfflineHost::Options host;
    };

    /// What the frames since the last `takeFrameCosts` cost.
    struct FrameCosts {
        struct Milliseconds {
            double total = 0;
            double max = 0;
        };

        int frames = 0;
        Milliseconds update;
        Milliseconds whole;
        int mostDrawCalls = 0;
    };

    /// Launches the application; no frame has run yet.
    explicit Session(Options sessionOptions);

    void runFrame();
    void runFor(double seconds);
    /// Runs frames until `isDone`; false if that takes longer than `seconds`.
    bool runUntil(const std::function<bool()>& isDone, double seconds = 30);
    /// Runs frames until the game has started and no scene change is under way.
    void settle();
    /// A touch that comes down and is lifted in one place, and the frames in which its button acts.
    void tapAt(engine::Vec2 point);

    std::uint64_t seed() const { return options.seed; }
    AppShell& app() { return shell; }
    OfflineHost& host() { return offlineHost; }
    Value::List takeRequests() { return std::exchange(requests, {}); }
    FrameCosts takeFrameCosts() { return std::exchange(costs, {}); }

private:
    static std::optional<Window> prepareEngine(const Options& options);
    OfflineHost::Options hostOptions();

    Options options;
    std::optional<Window> surface;
    AppShell shell;
    OfflineHost offlineHost;
    Value::List requests;
    FrameCosts costs;
    long frameCount = 0;
};
