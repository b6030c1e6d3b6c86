// Feeds the game a series of arbitrary answers through every way in that a host has, and then has it use what
// they left behind. Run it with -dict=tests/fuzz/HostAnswers.dict.

#include "engine/core/Log.h"
#include "tests/support/BareApp.h"
#include "tests/support/Sandbox.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace engine;

namespace {

// Bounds the length of a run; an input that runs out of bytes ends it sooner.
constexpr int MOST_STEPS = 6;

enum class Step {
    PlainAnswer,
    Picture,
    VersionCheck,
    GiftUsers,
    RequestUsers,
    Standings,
    OwnRank,
    AiLevels,
    Level,
    HutLevel,
    ChangeMap,
    LeaveAndReturn,
    // ConsumeEnum picks from 0 up to kMaxValue, so this has to name the last step or those after
    // it are not reached.
    kMaxValue = LeaveAndReturn,
};

void takeStep(FuzzedDataProvider& input) {
    // Most of what can be said is a plain answer with an id near the real ones.
    const Step step = input.ConsumeBool() ? input.ConsumeEnum<Step>() : Step::PlainAnswer;
    // The braces turn any int into an Answer, so ids that have no enumerator are tried as well.
    const Answer id{input.ConsumeBool() ? input.ConsumeIntegral<int>()
                                        : input.ConsumeIntegralInRange(200, 315)};
    // Value and text are drawn even for steps that do not use them, so the leading bytes of a step
    // are read alike whatever its kind.
    const int value = input.ConsumeIntegral<int>();
    const std::string text = input.ConsumeRandomLengthString();
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());

    switch (step) {
    case Step::PlainAnswer:
        return bridge::answer(id, text, value);
    case Step::Picture:
        return bridge::answerPicture(id, bytes, value);
    case Step::VersionCheck:
        return bridge::answerVersionCheck(id, value);
    case Step::GiftUsers:
        return bridge::setGiftUsers(text);
    case Step::RequestUsers:
        return bridge::setRequestUsers(text);
    case Step::Standings:
        return bridge::setJackpotStandings(text);
    case Step::OwnRank:
        return bridge::setJackpotOwnRank(text);
    case Step::AiLevels:
        return bridge::setAiLevelInfos(text);
    case Step::Level:
        return bridge::deliverLevel(id, {input.ConsumeIntegral<int>(), text, text, bytes}, value);
    case Step::HutLevel:
        return bridge::deliverHutLevel(id, {input.ConsumeIntegral<int>(), text, text, bytes}, value);
    case Step::ChangeMap:
        // Unlike the ids above, the mode is kept within the range from 0 to Valentine.
        gameState().mapMode = MapMode{input.ConsumeIntegralInRange(0, toIndex(MapMode::Valentine))};
        return;
    case Step::LeaveAndReturn:
        AppShell::app->applicationDidEnterBackground();
        return AppShell::app->applicationWillEnterForeground();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setLogLevel(LogLevel::Silent);
    // Declared before the game, so it is destroyed after it and is there for all that the game
    // does, its shutdown included.
    const Sandbox sandbox;
    // A global lasts from one input to the next. Without this reset, a result could depend on the
    // inputs that ran before.
    SC_BANNERHEIGHT = 0;
    BareApp game;
    game.showScreen();

    FuzzedDataProvider input(data, size);
    for (int step = 0; step < MOST_STEPS && input.remaining_bytes() > 0; ++step)
        takeStep(input);

    // Gives work that the answers put off until a later frame time to run.
    game.runFor(0.2f);
    updatePricesForLevel(LAST_REGULAR_LEVEL);
    // The steps only delivered data; these calls make the game work with it, and -1 asks for a
    // level with a negative id.
    game.app.getLevelInfo(-1, false);
    game.app.sendLives();
    game.app.sendMixpanelEventLevelEnd("Level End");
    game.app.sendMixpanelEventSessionEnd("Session end");
    return 0;
}
