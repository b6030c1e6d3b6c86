// Level bytes come from outside. Whatever they hold, the board refuses them or plays them: a few shots, the
// last of them taken back, and one more on the board that the undo put back.
//
// Random bytes are hardly ever a level that loads, so the build writes real levels as the first inputs
// (LevelSeeds.cpp).

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/fuzz/LevelInput.h"
#include "tests/support/BoardRig.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr float AIMS_BEFORE_UNDO[] = {90, 50, 115};
constexpr float AIM_AFTER_UNDO = 70;
/// More than are fired, so that the level is still in play when the last shot is taken back.
constexpr int SHOTS = std::size(AIMS_BEFORE_UNDO) + 2;
/// Long enough for what a shot pops and drops to leave the board.
constexpr float AFTER_A_SHOT = 1.6f;

/// Until a shot may be fired or taken back.
void settle(const BoardRig& rig) {
    while (rig.board->isShotInFlight() || rig.board->isMoving || rig.board->isBeeRotating())
        BoardRig::wait(BoardRig::FRAME);
}

void shoot(BoardRig& rig, float degrees) {
    settle(rig);
    rig.launch(rig.board->createNewBubble()->toPiece(), degrees);
    BoardRig::wait(AFTER_A_SHOT);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Sandbox sandbox;
    static BoardRig rig;
    engine::setLogLevel(engine::LogLevel::Silent);
    engine::seedRandom(size);

    const std::span<const std::uint8_t> bytes(data, size);
    gameState().mapMode = level_input::isBossBattle(bytes) ? MapMode::BossBattle : MapMode::Regular;
    rig.reports.clear();
    if (!rig.startLevel({bytes.begin(), bytes.end()})) {
        // The board that this one replaced is let go at the end of a frame, as in the game; without one
        // a refused level after another would keep them all.
        BoardRig::wait(BoardRig::FRAME);
        return 0;
    }

    rig.board->continueGame(SHOTS);
    for (float degrees : AIMS_BEFORE_UNDO)
        shoot(rig, degrees);
    settle(rig);
    rig.board->undoMove();
    shoot(rig, AIM_AFTER_UNDO);
    return 0;
}
