// The save file can be damaged, edited by hand or restored from elsewhere. Whatever it holds, the game loads
// it, shows a screen with it and saves it again.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "framework/Screens.h"
#include "screens/Launch.h"
#include "tests/support/BareApp.h"
#include "tests/support/Sandbox.h"

#include <climits>
#include <fuzzer/FuzzedDataProvider.h>

using namespace engine;

namespace {

constexpr int EDGES[] = {INT_MIN, -1, 0, 1, 2, 30, 255, 594, Sandbox::START_TIME, INT_MAX - 1, INT_MAX};
constexpr ScreenId SCREENS[] = {ScreenId::RegularMap,   ScreenId::VipMap,  ScreenId::HalloweenMap,
                                ScreenId::XmasMap,      ScreenId::PreGame, ScreenId::CharacterSelection,
                                ScreenId::ValentineMap, ScreenId::Wheel,   ScreenId::Hut};

/// Arbitrary bytes are hardly ever a property list, so the input is mostly read as changes to a sound file.
std::string damage(const std::string& sound, FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 7) == 7) {
        const auto start = input.ConsumeIntegralInRange<std::size_t>(0, sound.size());
        const auto length = input.ConsumeIntegralInRange<std::size_t>(0, sound.size());
        return std::string(sound).replace(start, length, input.ConsumeRemainingBytesAsString());
    }
    Dictionary save = Dictionary::parse(sound).value();
    std::vector<std::string> keys;
    for (const auto& [key, value] : save.entries())
        keys.push_back(key);

    // A run takes long, so each spoils a good share of the keys at once, besides those that the input names.
    const int percent = input.ConsumeIntegralInRange(0, 100);
    Random random(input.ConsumeIntegral<std::uint32_t>());
    const auto edge = [&] { return std::to_string(EDGES[random.next() % std::size(EDGES)]); };
    for (const std::string& key : keys) {
        if (random.between(1, 100) > percent)
            continue;
        std::string numbers = edge();
        for (const char letter : save.text(key)) {
            if (letter == '|')
                numbers += "|" + edge();
        }
        save.set(key, numbers);
    }
    while (input.remaining_bytes() > 0) {
        const std::string& key = keys[input.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
        save.set(key, input.ConsumeRandomLengthString());
    }
    return save.serialize();
}

std::string soundSave() {
    const Sandbox sandbox;
    freshGameState().refreshQuests();
    gameState().saveState();
    return gameState().getSavedData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string sound = soundSave();
    setLogLevel(LogLevel::Silent);
    FuzzedDataProvider input(data, size);
    const ScreenId screen = input.PickValueInArray(SCREENS);
    const int secondsAway = input.ConsumeIntegralInRange(0, 3) * ONEDAY;

    const Sandbox sandbox;
    if (!files::write(files::writablePath("qelsavedata.plist"), damage(sound, input)))
        std::abort();
    clock::advance(secondsAway);

    BareApp game;
    installScreens();
    AppShell::setFirstScene([screen] {
        gameState().loadGameDataViaNet();
        return makeScene(screen);
    });
    bridge::answer(Answer::InitialSettings, files::readAsset("services/initial_settings.json").value(), 1);
    BareApp::runFor(1.3f);
    gameState().checkQuestsAchieved();
    game.app.sendMixpanelEventLevelEnd("Level End");
    game.app.applicationDidEnterBackground();

    if (!missingAssets().empty() || !Dictionary::parse(gameState().getSavedData()))
        std::abort();
    return 0;
}
