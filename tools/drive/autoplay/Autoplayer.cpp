#include "tools/drive/autoplay/Autoplayer.h"

#include "game/screen/CBubbleGame.h"
#include "tools/drive/GameCommands.h"
#include "tools/drive/autoplay/Planner.h"

#include <algorithm>

using namespace engine;

namespace {

/// The longest wait for a creature, a beam or a spike.
constexpr double PATIENCE_SECONDS = 6;
/// From the reloading of the launcher until the colour changers have changed.
constexpr double RECOLOR_SECONDS = 0.3;

/// Notices when the player is getting nowhere, such as by popping only what it has shot itself.
class Progress {
public:
    /// Called before each shot. The number of shots since the board was last at its emptiest.
    int countIdleShots(const CBubbleLayer& board) {
        idleShots = board.getBubbles().size() < fewestBubbles ? 0 : idleShots + 1;
        fewestBubbles = std::min(fewestBubbles, board.getBubbles().size());
        return idleShots;
    }

private:
    std::size_t fewestBubbles = SIZE_MAX;
    int idleShots = 0;
};

/// Waits while some bubble on the screen is like that.
void waitWhileAny(Session& session, const CBubbleLayer& board, bool (*isLikeThat)(const CBubble&)) {
    const float top = screenTopOf(board);
    const auto isOver = [&] {
        return std::ranges::none_of(board.getBubbles(), [&](const CBubble* bubble) {
            return isLikeThat(*bubble) && bubble->getPosition().y <= top;
        });
    };
    session.runUntil([&] { return !board.isPlaying() || isOver(); }, PATIENCE_SECONDS);
}

bool holdsAny(const CBubbleLayer& board, bool (*isLikeThat)(const CBubble&)) {
    return std::ranges::any_of(board.getBubbles(),
                               [&](const CBubble* bubble) { return isLikeThat(*bubble); });
}

bool isAwakeMow(const CBubble& bubble) {
    return bubble.isMowCenter() && isPlayColor(bubble.color);
}

/// Lets the board come to rest, and then lets the lasers flash, so that the shot has a whole dark spell.
void waitForGoodMoment(Session& session, const CBubbleLayer& board) {
    if (holdsAny(board, [](const CBubble& bubble) { return bubble.type == BubbleType::RandomColor; }))
        session.runFor(RECOLOR_SECONDS);
    if (board.mowsDefeated < board.mowCount)
        session.runUntil([&] { return !board.isPlaying() || holdsAny(board, isAwakeMow); }, PATIENCE_SECONDS);
    waitWhileAny(session, board,
                 [](const CBubble& bubble) { return bubble.type == BubbleType::Laser && !bubble.laserOn; });
    waitWhileAny(session, board, [](const CBubble& bubble) { return bubble.laserOn; });
}

Plan planFor(const CBubbleGame& game, int idleShots, const Manner& manner) {
    const CBubble& loaded = *game.getCurrentBubble();
    const std::vector<CBubble*> waiting = game.getWaitingBubbles();
    const bool canSwap = !waiting.empty() && loaded.type == BubbleType::Plain;
    return planShot(game.getBoard(), loaded.color, canSwap ? waiting.front()->color : BubbleColor::None,
                    idleShots, manner);
}

/// False when the level was decided before the shot could be fired.
bool takeShot(Session& session, const CBubbleGame& game, int idleShots, const Manner& manner) {
    const CBubbleLayer& board = game.getBoard();
    waitForGoodMoment(session, board);
    if (!waitUntilReady(session))
        return false;
    Plan plan = planFor(game, idleShots, manner);
    if (!plan.verdict.pops && holdsAny(board, [](const CBubble& bubble) { return bubble.isBigSpike(); })) {
        waitWhileAny(session, board, [](const CBubble& bubble) { return bubble.isBigSpike(); });
        waitForGoodMoment(session, board);
        if (!waitUntilReady(session))
            return false;
        plan = planFor(game, idleShots, manner);
    }
    if (plan.swaps) {
        const CBubble& waiting = *game.getWaitingBubbles().front();
        session.tapAt(waiting.getParent()->convertToWorldSpace(waiting.getPosition()));
        if (!waitUntilReady(session))
            return false;
    }
    shootAt(session, plan.degrees);
    return true;
}

} // namespace

PlayResult autoplay(Session& session, const Manner& manner) {
    const CBubbleGame& game = runningGame();
    PlayResult result;
    Progress progress;
    while (waitUntilReady(session) &&
           takeShot(session, game, progress.countIdleShots(game.getBoard()), manner))
        ++result.shotsUsed;

    // The board reports its decision a moment after making it.
    constexpr double REPORT_SECONDS = 0.2;
    result.won = session.runUntil([&game] { return game.isWon(); }, REPORT_SECONDS);
    result.shotsLeft = game.getBoard().remainShots;
    return result;
}
