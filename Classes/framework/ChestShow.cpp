/*
 * Plays the opening of a chest as timed actions on nodes that are added beside the closed one, in
 * its parent. The measures for the chest's size are picked first. Then the closed chest gives way
 * to an animated one, the pictures fly out after it, and the label changes its text. Nothing here
 * waits: the function returns at once, and the payment hangs on a node of its own. The closed
 * chest must therefore be set and have a parent.
 */
#include "framework/ChestShow.h"

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "framework/CBaseLayer.h"
#include "framework/PendingPayment.h"

using namespace engine;

namespace {

constexpr std::string_view CHEST_FILE = "Image/animation/chest animation/chest animation.ExportJson";
constexpr float OPENING_VOLUME = 0.4f;
constexpr Vec2 PRIZE_START{0, -100};
constexpr int FRONT_PRIZE_Z = 100;
constexpr int SIDE_PRIZE_Z = 90;

struct Measures {
    Vec2 chestOffset;
    float chestScale;
    float prizeGrowth;
    /// How far to the side the outer pictures fly when there are two, and when there are three.
    float pairSpread;
    float trioSpread;
};

constexpr Measures LARGE{{-3, -28}, 1, 4, 120, 150};
constexpr Measures SMALL{{-3, -20}, 0.55f, 2.7f, 90, 90};

// The offset counts from PRIZE_START: the middle picture starts 100 below the chest's position
// and, moving up 200, ends 100 above it.
struct PrizeFlight {
    float delay;
    Vec2 offset;
    float turn;
    int z;
};

void openChest(Widget& closedChest, const Measures& measures) {
    closedChest.setVisible(false);
    closedChest.setTouchEnabled(false);

    addArmatureFile(CHEST_FILE);
    Armature* chest = closedChest.getParent()->addChild(make<Armature>("chest animation"));
    chest->setPosition(closedChest.getPosition() + measures.chestOffset);
    chest->setScale(measures.chestScale);
    chest->playWithIndex(0);
}

void launchPrize(const ChestShow& show, const Measures& measures, const PrizeFlight& flight) {
    constexpr float SECONDS = 0.4f;
    Sprite* prize = show.closedChest->getParent()->addChild(make<Sprite>(show.prizePicture), flight.z);
    prize->setPosition(show.closedChest->getPosition() + PRIZE_START);
    prize->setScale(show.prizeScale);
    // The turns add to this half turn. The middle picture goes to -360 and ends upright; the outer
    // ones reach -390 and -330, a tilt of 30 degrees to either side.
    prize->setRotation(-180);
    prize->setOpacity(0);
    prize->runAction(sequence(delay(flight.delay),
                              spawn(fadeIn(SECONDS), moveBy(SECONDS, flight.offset),
                                    scaleBy(SECONDS, measures.prizeGrowth), rotateBy(SECONDS, flight.turn))));
}

// Two pictures fly as a pair without the middle one. One flies alone in the middle, and three or
// more give all three flights.
void launchPrizes(const ChestShow& show, const Measures& measures) {
    const bool isPair = show.amount == 2;
    if (!isPair)
        launchPrize(show, measures, {1.5f, {0, 200}, -180, FRONT_PRIZE_Z});
    if (show.amount > 1) {
        const float spread = isPair ? measures.pairSpread : measures.trioSpread;
        launchPrize(show, measures, {1.9f, {-spread, 160}, -210, SIDE_PRIZE_Z});
        launchPrize(show, measures, {2.3f, {spread, 160}, -150, SIDE_PRIZE_Z});
    }
}

} // namespace

void playChestShow(const ChestShow& show) {
    const Measures& measures = show.size == ChestShow::Size::Large ? LARGE : SMALL;
    openChest(*show.closedChest, measures);
    CBaseLayer::playEffect("Sounds/sfx/chest_open.mp3", OPENING_VOLUME);

    if (!show.prizePicture.empty())
        launchPrizes(show, measures);
    // The text is swapped while the label is invisible, 1 + 0.3 + 0.3 = 1.6 s into the show.
    if (show.description && show.describe)
        show.description->runAction(
            sequence(delay(1), fadeOut(0.3f), delay(0.3f), call(show.describe), fadeIn(0.3f)));
    show.closedChest->getParent()->addChild(make<PendingPayment>(ChestShow::SECONDS_UNTIL_PAID, show.pay));
}
