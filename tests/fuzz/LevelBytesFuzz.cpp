// Level bytes come from outside. Whatever they hold, the board refuses them or plays them.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/support/BoardRig.h"
#include "tests/support/Sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Sandbox sandbox;
    static BoardRig rig;
    engine::setLogLevel(engine::LogLevel::Silent);
    engine::seedRandom(size);

    // The first byte is one that the format does not read.
    const bool isBossBattle = size > 0 && data[0] % 2 == 1;
    gameState().mapMode = isBossBattle ? MapMode::BossBattle : MapMode::Regular;
    rig.reports.clear();
    if (!rig.startLevel({data, data + size})) {
        // The board that this one replaced is let go at the end of a frame, as in the game; without one
        // a refused level after another would keep them all.
        rig.wait(BoardRig::FRAME);
        return 0;
    }

    rig.board->continueGame(3);
    for (float degrees : {90.0f, 50.0f, 115.0f}) {
        rig.waitUntilStill();
        rig.launch(rig.board->createNewBubble()->toPiece(), degrees);
        rig.wait(1.6f);
    }
    rig.board->undoMove();
    return 0;
}
