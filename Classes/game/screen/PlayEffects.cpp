/*
 * Plays the effects that answer what happens on the board: words of praise, floating numbers,
 * saved creatures leaping to the launcher and bonus items dropping out of sight. Friends and bees
 * share jumpToSafety, which books their points at once and shows them on landing. Larger
 * animations run in the fireworks' node through showAnimation, and their end comes back to
 * cbAnimationComplete, which for the plane also ends the level.
 */
#include "game/screen/CBubbleGame.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "framework/DialogParts.h"
#include "game/screen/GameLook.h"
#include "state/GameState.h"

using namespace engine;

namespace {

constexpr int FRIEND_POINTS = 150;
constexpr int BEE_POINTS = 200;
/// A shot may be praised when it scored more often than this.
constexpr int ORDINARY_SHOT = 5;
// Compared with a draw from 0 to 100: 60 still brings praise, 61 does not.
constexpr int PRAISE_CHANCE = 61;
/// Praise keeps this far from the sides.
constexpr float PRAISE_MARGIN = 150;

/// The praise shown last, in this level or an earlier one.
int lastShownMessageIndex = 0;

/// A number pops up, lingers and floats away.
void floatAway(Node& parent, const Ref<Label>& number, Vec2 point, float startScale) {
    // The growth is relative to startScale: 0.2 becomes 0.4 wide and 0.44 high, and the last step
    // lowers the height to about 0.4. The number removes itself after 1.05 seconds.
    parent.addChild(number, FLYING_Z);
    number->setPosition(point);
    number->setScale(startScale);
    number->setOpacity(0);
    number->runAction(sequence(spawn(scaleBy(0.2f, 2, 2.2f), fadeIn(0.2f)), scaleBy(0.1f, 1, 0.9f),
                               delay(0.5f), moveBy(0.1f, {0, -5}),
                               spawn(moveBy(0.15f, {0, 25}), fadeOut(0.15f)), removeSelf()));
}

/// The places right and left of the launcher, in turn and outwards.
Vec2 besideLauncher(Vec2 launcher, int index) {
    // The division is a whole one, so two neighbours share a distance: 0 and 1 stand 100 to the
    // right and left, 2 and 3 stand 150, 4 and 5 stand 200.
    const int distance = index / 2 * 50 + 100;
    return launcher + Vec2(index % 2 == 1 ? -distance : distance, 0);
}

ActionRef leap(Vec2 from, Vec2 to) {
    // The higher the start, the longer the leap: 1 second from half the screen's height, 2 from
    // the top. A start at or below 0 would give no usable time, so it takes 1 second.
    const float seconds = 2 * from.y / SC_HEIGHT;
    return jumpTo(seconds > 0 ? seconds : 1, to, 300);
}

Ref<Sprite> bonusPicture(Bonus item) {
    auto sprite = make<Sprite>();
    if (item == Bonus::Coin) {
        sprite->runAction(forever(animate(CBubble::createAnimate("coin_drop", 32, 0.05f))));
    } else if (item == Bonus::Life) {
        sprite->runAction(forever(animate(CBubble::createAnimate("lives_drop", 33, 0.05f))));
    } else if (isBoostIcon(item)) {
        sprite->setPicture(boostPicture(boostOfIcon(item)));
        sprite->setScale(0.6f);
    }
    return sprite;
}

} // namespace

void CBubbleGame::showGameMessage() {
    // Both notes are taken and cleared before any decision, so that a shot without praise leaves
    // nothing behind for the next one.
    const bool hitMow = std::exchange(bubbleLayer->mowHit, false);
    const std::optional<Rect> popped = std::exchange(bubbleLayer->popBounds, std::nullopt);
    if (hitMow || !popped || DROPPED_BUBBLES <= ORDINARY_SHOT ||
        effectsRandom().between(0, 100) >= PRAISE_CHANCE)
        return;

    const int messageCount = static_cast<int>(GAME_ANIM_MSG_POP.size());
    const int drawn = effectsRandom().between(0, messageCount - 1);
    // Avoids the same words twice in a row by moving on to the next: with 5 messages, drawing 4
    // after 4 gives (4 + 1) % 5 = 0.
    lastShownMessageIndex = drawn == lastShownMessageIndex ? (drawn + 1) % messageCount : drawn;

    Vec2 place = popped->center();
    // Praise stands at the middle of the popped bubbles, unless the shot landed near a side: a
    // landing at 40 moves it to 150.
    const float landingX = bubbleLayer->landingPos.x;
    if (landingX < PRAISE_MARGIN || landingX > SC_WIDTH - PRAISE_MARGIN)
        place.x = std::clamp(landingX, PRAISE_MARGIN, SC_WIDTH - PRAISE_MARGIN);

    Armature* praise = bubbleLayer->addChild(
        make<Armature>(PRAISE_PREFIX + GAME_ANIM_MSG_POP[lastShownMessageIndex]), FLYING_Z);
    praise->setPosition(place);
    praise->setScale(0.4f);
    praise->setMovementCallback([praise](const std::string&) { praise->removeFromParent(); });
    praise->playWithIndex(0);
}

void CBubbleGame::animateScore(Vec2 point, int points) {
    floatAway(*shooterLayer, make<Label>(toString(points), "Image/fonts/Hobostd110.fnt"), point, 0.2f);
}

void CBubbleGame::animateZombieDecreaseNumAnim(Vec2 point) {
    const auto penalty = make<Label>(format("-%d", ZOMBIE_PENALTY), DIALOG_FONT, 24.0f);
    penalty->setColor(RED);
    penalty->setOutline(WHITE, 2);
    floatAway(*shooterLayer, penalty, point, 1);
}

Node* CBubbleGame::animSaveFriend(Vec2 point, int index, float wait) {
    Sprite* saved = shooterLayer->addChild(make<Sprite>(WORLDIMG("saved_friend.png")));
    saved->setPosition(point);
    saved->setScale(0);
    // Waits as long as the leap does, so the friend grows from nothing during the first tenth of a
    // second of its jump.
    saved->runAction(sequence(delay(wait), scaleTo(0.1f, 1)));
    jumpToSafety(*saved, index, wait, FRIEND_POINTS);
    return saved;
}

void CBubbleGame::animSaveBee(CBubble* bee, int index, float wait) {
    jumpToSafety(*shooterLayer->addChild(bee, 0), index, wait, BEE_POINTS);
}

void CBubbleGame::jumpToSafety(Node& creature, int index, float wait, int points) {
    creature.runAction(
        sequence(delay(wait), leap(creature.getPosition(), besideLauncher(startPos, index)),
                 call([this, &creature, points] { animeSavedFriendOrBee(creature, points); })));
    // Sent now and not on landing, so the score does not depend on the leap being finished.
    procGameEvent(GameEvent::Score, 0, static_cast<float>(points));
}

void CBubbleGame::animeSavedFriendOrBee(Node& creature, int points) {
    animateScore(creature.getPosition(), points);
    // Bobs up and down without end, so the creature stays beside the launcher until something else
    // removes it.
    creature.runAction(forever(sequence(moveBy(0.5f, {0, 5}), moveBy(0.5f, {0, -5}))));
}

void CBubbleGame::animSaveBonusItem(Bonus item, Vec2 point, float wait) {
    Sprite* picture = shooterLayer->addChild(bonusPicture(item), FLYING_Z);
    picture->setPosition(point);
    // Indexes 2 to 8 lie 150 to 300 to either side of the launcher. The 200 taken off the height
    // let the item fall past it.
    const Vec2 belowScreen = besideLauncher(startPos, effectsRandom().between(2, 8)) - Vec2(0, 200);
    picture->runAction(sequence(delay(wait), leap(point, belowScreen), removeSelf()));
}

void CBubbleGame::showAnimation(std::string_view armatureName, float armatureScale) {
    Armature* armature = fireworksBack->addChild(make<Armature>(armatureName));
    armature->setPosition({SC_WIDTH_HALF, 512});
    armature->setScale(armatureScale);
    armature->setMovementCallback(
        [this, armature](const std::string& movement) { cbAnimationComplete(*armature, movement); });
    armature->playWithIndex(0);
    fireworksBack->setVisible(true);
}

void CBubbleGame::cbAnimationComplete(Node& armature, const std::string& movement) {
    if (movement == "bee_animation")
        scheduleOnce(&CBubbleGame::gameEnd, 0.1f);
    armature.removeFromParent();
    // Looks at the children after this one is removed, so the node stays visible while another
    // animation is still running in it.
    fireworksBack->setVisible(!fireworksBack->getChildren().empty());
    nukeAnimShown = false;
}
