/*
 * Reads the command line, then sets the game up and runs it until its window closes. Mistakes in
 * the options and missing assets are found before the window opens. Whatever goes wrong is thrown
 * as an exception, which main turns into one line on stderr and a failing exit code.
 */
#include "app/AppShell.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "proj.desktop/DataFolder.h"
#include "proj.desktop/MainLoop.h"
#include "proj.desktop/window/Window.h"
#include "screens/Launch.h"
#include "services/OfflineHost.h"

#include <CLI/CLI.hpp>
#include <cstdio>

using namespace engine;

namespace {

constexpr const char* TITLE = "Fizzle Frolic";
constexpr const char* ICON = "Image/app_icon.png";

struct Options {
    // Empty means that no size was asked for, and the window picks its own.
    std::string size;
    std::string dataFolder = DataFolder::defaultPath();
    bool mute = false;
};

void play(const Options& options) {
    const std::optional<Size> size = parseSize(options.size);
    // parseSize gives nothing for an empty text too, so only a text that was really given is an
    // error.
    if (!size && !options.size.empty())
        throw std::runtime_error("--size needs " + sizeRule());
    if (options.dataFolder.empty())
        throw std::runtime_error("--data-dir needs the name of a folder");
    // An unreadable file becomes empty data, so a missing icon and a broken one end in the same
    // message.
    const auto icon = Image::decode(files::read(files::assetPath(ICON)).value_or(""));
    if (!icon)
        throw std::runtime_error("the game's assets are not in " + files::assetRoot() + "; run make");
    // Declared before the window and the app, so it is destroyed after them and the folder stays
    // locked until both are gone.
    const DataFolder dataFolder(options.dataFolder);
    Window window(TITLE, size);
    window.setIcon(*icon);
    // Muted, the sound is only switched off, so that the settings show it and may switch it on again.
    audio::open();

    AppShell app;
    OfflineHost host;
    installScreens();
    app.setWindowed();
    // Has to come before the launch below, as does setWindowed.
    if (options.mute)
        app.startWithSoundOff();
    app.applicationDidFinishLaunching();
    MainLoop(window, app).run();
    audio::close();
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Fizzle Frolic, a bubble shooter. Drag with the mouse to aim, and let go to shoot.");
    commandLine
        .add_option("--size", options.size,
                    "The window's size in pixels, shrunk to fit the display (default: what fits)")
        ->type_name("WIDTHxHEIGHT");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save lies")
        ->type_name("FOLDER")
        ->capture_default_str();
    commandLine.add_flag("--mute", options.mute,
                         "Switch the sound off and save that, as Settings does: later games start muted too");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Asking for help also arrives as an exception. Without this handler, the outer one would
        // report it as an error.
        return commandLine.exit(help);
    }
    play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bubblegame: %s\n", error.what());
    return EXIT_FAILURE;
}
