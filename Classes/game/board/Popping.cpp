// Bubbles pop: their points, how that looks, the ice they melt and the shots that zombies cost.

#include "app/Device.h"
#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"

#include <algorithm>
#include <iterator>

using namespace engine;

namespace {

/// Pops ripple upwards.
constexpr float SECONDS_PER_ROW = 0.08f;
constexpr float RAINBOW_WAIT = 0.5f;
constexpr float SWELL = 1.12f;
constexpr float MOW_LANDING_HEIGHT = 350;
constexpr float SECONDS_PER_LOST_SHOT = 0.15f;

/// What a blast or a rainbow takes does not count towards targets and goals.
bool isCounted(PopCause cause) {
    return cause != PopCause::DynamiteRow && cause != PopCause::Nuke && cause != PopCause::Rainbow;
}

// Both processExplodeBubble and finishedExplode ask this, so the shots taken and the animation
// that shows the loss agree. A zombie hit by a detonation still costs shots, as isCounted leaves
// that cause in.
bool costsShots(const Pop& pop) {
    return pop.bubble->type == BubbleType::Zombie && isCounted(pop.cause);
}

Ref<Animation> createExplodeAnimeForFireball() {
    return clips::BURN.load();
}

/// Null for a bubble that just fades away.
Ref<Animation> createExplodeAnimeForNormal(const CBubble& bubble, PopCause cause) {
    if (cause == PopCause::Detonation || cause == PopCause::DynamiteRow) {
        const bool isCenter = bubble.type == BubbleType::Dynamite && !IS_LOWMEMORY;
        return (isCenter ? clips::BOMB_CENTER : clips::BOMB_SIDE).load();
    }
    // This comes before the rainbow test, so a zombie taken by a rainbow still bursts as a zombie.
    // One taken by a nuke falls through to the last line.
    if (bubble.type == BubbleType::Zombie && cause != PopCause::Nuke)
        return clips::ZOMBIE_POP.load();
    if (cause == PopCause::Rainbow)
        return clips::RAINBOW_POP.load();
    return matchesByColor(bubble.type) ? popAnimation(bubble.color) : nullptr;
}

// With no bounds yet it starts from an empty rectangle at the point itself. Adding (10, 20) and
// then (30, 5) gives origin (10, 5) and size 20 by 15.
Rect grownToHold(const std::optional<Rect>& bounds, Vec2 point) {
    const Rect old = bounds.value_or(Rect(point, Size()));
    const Vec2 low{std::min(old.minX(), point.x), std::min(old.minY(), point.y)};
    return {low, Size(std::max(old.maxX(), point.x) - low.x, std::max(old.maxY(), point.y) - low.y)};
}

} // namespace

// Keeps the multiplier as it stands when the pops begin, because finishedExplode raises the game's
// own one as each burst ends.
void CBubbleLayer::beginPops(float factor) {
    popMultiplier = game->getMultiplier();
    streakFactor = factor;
}

void CBubbleLayer::popEach(const BubbleList& doomed) {
    PopList pops;
    for (CBubble* bubble : doomed)
        pops.push_back({bubble});
    processExplodeBubble(pops);
    afterExplodeProc(true);
}

// Takes each bubble off the board at once and leaves only the bursts to run later, so the drop
// checks that follow in popEach see the final board. The list must not be empty, since its first
// entry is read unchecked.
void CBubbleLayer::processExplodeBubble(const PopList& pops) {
    float lowestY = pops.front().bubble->getPosition().y;
    for (const Pop& pop : pops)
        lowestY = std::min(lowestY, pop.bubble->getPosition().y);

    int penalty = 0;
    bool brokeStone = false;
    for (auto newest = pops.rbegin(); newest != pops.rend(); ++newest) {
        const Pop& pop = *newest;
        CBubble& bubble = *pop.bubble;
        game->onBubblePopped(bubble.toPiece());
        // A bubble whose number is above zero stays on the board: the hit may count as a pop, but
        // it brings no undo record, burst or score.
        if (bubble.friendNumber > 0) {
            if (isCounted(pop.cause))
                poppedCounts.add(bubble.toPiece());
            bubble.decreaseFriendNumber();
            continue;
        }

        // A copy made while the bubble is still linked; the burst hands it to meltIce after the
        // bubble has left the board.
        const CBubble::Links around = bubble.neighbors;
        // The lowest bubble waits 0 s, and one two rows above it waits 2 * 0.08 = 0.16 s.
        const float wait = (bubble.getPosition().y - lowestY) / grid.rowPitch * SECONDS_PER_ROW;
        // The reference points into the undo step's vector, so it holds only until the next
        // takeOffBoard call makes that vector grow.
        stBubbleBack& record = takeOffBoard(bubble);
        if (isCounted(pop.cause))
            addHistory(record, true);
        record.costShots = costsShots(pop);
        penalty += record.costShots ? ZOMBIE_PENALTY : 0;
        brokeStone |= bubble.type == BubbleType::Stone;
        popBounds = grownToHold(popBounds, bubble.getPosition());

        animateExplode(pop, around, wait);
        collect(bubble, wait, record);
        addScore(bubble, streakFactor);
    }

    playEffect(std::ssize(pops) >= MIN_GROUP ? sounds::GROUP_POP : sounds::POP);
    if (brokeStone)
        playEffect(sounds::STONE);
    // The cost is summed over the whole list and charged once, so two zombies start one countdown
    // of 6 shots, not two that overwrite shownShots.
    if (penalty > 0)
        applyZombiePenalty(penalty);
}

void CBubbleLayer::animateExplode(const Pop& pop, const CBubble::Links& around, float wait) {
    CBubble& bubble = *pop.bubble;
    // The pop is captured by value because the caller's list may be gone when the action gets
    // here.
    const ActionRef finish = call([this, pop] { finishedExplode(pop); });
    const Ref<Animation> explosion = pop.cause == PopCause::Fireball
                                         ? createExplodeAnimeForFireball()
                                         : createExplodeAnimeForNormal(bubble, pop.cause);
    // A rainbow's burst shows a little after its bubbles have gone.
    playOver(bubble, explosion, wait + (pop.cause == PopCause::Rainbow ? RAINBOW_WAIT : 0));

    // A mow neither swells nor fades: it leaps down, and finishedExplode removes it on landing.
    if (bubble.type == BubbleType::Mow) {
        bubble.runAction(sequence(leapDown(bubble, MOW_LANDING_HEIGHT), finish));
        return;
    }
    const ActionRef swell = eased(ease::quadIn, scaleBy(wait, SWELL));
    if (explosion) {
        const float afterglow = bubble.isPickable() ? 0.25f : 0.6f;
        // Runs when the swell ends. The bubble is hidden but keeps its parent through the
        // afterglow, until finish removes it.
        const ActionRef vanish = call([this, &bubble, around] { setBubbleOpacity(bubble, around); });
        bubble.runAction(sequence(swell, vanish, delay(afterglow), finish));
    } else {
        const ActionRef vanish = spawn(eased(ease::quadOut, scaleBy(0.5f, 1.3f)), fadeOut(0.5f));
        bubble.runAction(sequence(swell, vanish, delay(0.1f), finish));
    }
}

void CBubbleLayer::finishedExplode(const Pop& pop) {
    CBubble& bubble = *pop.bubble;
    bubble.removeFromParent();
    // All parts of a mow leave the screen here, but only its centre raises the multiplier, so one
    // mow counts once.
    if (bubble.type == BubbleType::Mow && !bubble.isMowCenter())
        return;
    game->setMultiplier(game->getMultiplier() + multiplierBonus(bubble.color));
    if (costsShots(pop))
        game->animateZombieDecreaseNumAnim(toScreen(bubble.getPosition()));
    game->animateMultiplier();
}

void CBubbleLayer::setBubbleOpacity(CBubble& bubble, const CBubble::Links& around) {
    bubble.setVisible(false);
    if (bubble.type == BubbleType::Plain)
        meltIce(around, bubble.color);
}

void CBubbleLayer::meltIce(const CBubble::Links& around, BubbleColor shade) {
    const int brokenBefore = iceBroken;
    for (CBubble* ice : around) {
        // The links date from the moment of the pop, so a neighbour may have left the board or
        // melted since then.
        if (!ice || !ice->isOnBoard || ice->type != BubbleType::Ice)
            continue;
        ice->changeTo(BubbleType::Plain, shade);
        // Lets returnToLaunch freeze this bubble again if the shot is undone.
        ice->hasMelted = true;
        ++iceBroken;
    }
    if (iceBroken > brokenBefore)
        playEffect(sounds::ICE);
}

void CBubbleLayer::pinPopBubble(Vec2 point) {
    const BubbleList pricked = findAll([&](const CBubble& bubble) {
        return !bubble.isCreature() && bubble.getPosition().distance(point) <= grid.size / 2;
    });
    // A miss, or a tap at a bad moment, returns before pinMode is cleared, so the player can still
    // use the pin.
    if (pricked.empty() || !isPlaying() || isBeeRotating())
        return;
    pinMode = false;
    // The undo step must start before the pop, so that it holds the records of this pop alone.
    beginUndoStep();
    popEach({pricked.front()});
}

// remainShots drops at once, so decideOutcome judges the true count, while shownShots follows one
// by one for the display. With 2 shots left and a penalty of 3, lost is 2 and the countdown is
// announced as 0.3 s.
void CBubbleLayer::applyZombiePenalty(int shots) {
    const int lost = std::min(remainShots, shots);
    playEffect(sounds::ZOMBIE);
    game->beginZombiePenalty(lost * SECONDS_PER_LOST_SHOT);
    shownShots = remainShots;
    remainShots -= lost;
    schedule(&CBubbleLayer::updateRemainCountByZombie, SECONDS_PER_LOST_SHOT);
}

void CBubbleLayer::updateRemainCountByZombie() {
    // The lower bound also ends a countdown that had nothing to take: the first tick then finds
    // both counts equal and stops.
    shownShots = std::max(shownShots - 1, remainShots);
    game->procGameEvent(GameEvent::ShotsChanged, shownShots);
    if (shownShots == remainShots) {
        unschedule(&CBubbleLayer::updateRemainCountByZombie);
        game->endZombiePenalty();
    }
}
