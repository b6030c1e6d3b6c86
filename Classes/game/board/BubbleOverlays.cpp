// What a bubble carries and does by itself: overlays, the idle shine, a laser's beam and a spike's cycle.

#include "app/Device.h"
#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"
#include "state/LCommon.h"
#include "state/ScreenMetrics.h"

using namespace engine;

namespace {

/// The middle of a bubble's picture.
constexpr Vec2 MIDDLE{64, 64};
// The tag by which stopBright finds the shine again.
constexpr int SHINE_TAG = 333;
constexpr int SHINE_Z = 10;
constexpr float STONE_PAUSE = 10;
constexpr float LASER_OFF_SECONDS = 2;
constexpr float LASER_BEAM_WIDTH = 1600;

// The name is what later lookups and removeOverlay go by, so it must be unique within the bubble.
// The position is in the picture's own units, before the bubble's scale. The added child is
// returned so that callers can move it.
template <class T>
T* addOverlay(Node& bubble, const Ref<T>& overlay, std::string_view name, float scale = 1) {
    overlay->setName(name);
    overlay->setPosition(MIDDLE);
    overlay->setScale(scale);
    return bubble.addChild(overlay);
}

Ref<Sprite> loopingSprite(const Clip& clip) {
    const Ref<Animation> animation = clip.load();
    // The first frame is set at once, so the sprite has a picture before the action takes its
    // first step.
    auto sprite = make<Sprite>();
    if (!animation->frames.empty())
        sprite->setFrame(animation->frames.front());
    sprite->runAction(forever(animate(animation)));
    return sprite;
}

void removeOverlay(Node& bubble, std::string_view name) {
    if (Node* overlay = bubble.find<Node>(name))
        overlay->removeFromParent();
}

} // namespace

// Runs at the end of the constructor, when the friend's number, the spike's times and the extra
// shots have been read from the piece. changeTo doesn't call it, so a bubble that changes kind
// gets no new overlay here.
void CBubble::initBubble() {
    switch (type) {
    case BubbleType::Plain:
        addBonusOverlay();
        break;
    case BubbleType::Friend:
        addOverlay(*this, make<Sprite>(engine::format("Image/bubbles/friend_w%d.png", gameState().curWorld)),
                   "friend");
        break;
    case BubbleType::Bee:
        addBeeOverlay();
        break;
    case BubbleType::Laser:
        addLaserBeam();
        break;
    case BubbleType::Spike:
        startSpikeCycle();
        break;
    case BubbleType::NumberedFriend:
        showNumberedFriend(false);
        addFriendNumber();
        break;
    default:
        break;
    }
}

void CBubble::addBonusOverlay() {
    if (bonus == Bonus::Coin) {
        addOverlay(*this, loopingSprite(clips::COIN), "coin_anim", 0.8f);
    } else if (bonus == Bonus::Life) {
        addOverlay(*this, loopingSprite(clips::LIFE), "lives_anim", 0.65f);
    } else if (isBoostIcon(bonus)) {
        const std::string icon = engine::format("Image/bubbles/boost_%d.png", boostOfIcon(bonus));
        addOverlay(*this, make<Sprite>(icon), "powerup");
    } else if (bonus == Bonus::ExtraShots) {
        const std::string text = engine::format("+%d", extraShots);
        addOverlay(*this, make<Label>(text, "Image/fonts/extra_shots.fnt"), "extra_shots", 0.8f);
    }
}

void CBubble::addBeeOverlay() {
    const bool isButterfly = gameState().getCurLevelType() == LEVEL_TYPE::BeeAndAnimals;
    Armature* bee = isButterfly ? addOverlay(*this, make<Armature>("butterfly"), "bee", 0.7f)
                                : addOverlay(*this, make<Armature>("Bee_queen2"), "bee", 0.21f);
    // Replaces the centre that addOverlay chose, as the figure sits 4 units lower.
    bee->setPosition(MIDDLE - Vec2(0, 4));
    bee->playWithIndex(0);
}

// The two states use different overlay names, which lets decreaseFriendNumber remove the sleeper
// before it adds the waking one.
void CBubble::showNumberedFriend(bool isAwake) {
    const char* still = isAwake ? "Image/bubbles/w10_awake_normal.png" : "Image/bubbles/w10_sleep_normal.png";
    const Clip& clip = isAwake ? clips::FRIEND_AWAKE : clips::FRIEND_ASLEEP;
    addOverlay(*this, IS_LOWMEMORY ? make<Sprite>(still) : loopingSprite(clip),
               isAwake ? "awake_anim" : "sleep_anim");
}

void CBubble::addFriendNumber() {
    Sprite* pane =
        addOverlay(*this, make<Sprite>("Image/friends/friend_num_1.png"), "friend_number_pane", 0.8f);
    pane->setPosition({80, 48});
    const auto label = make<Label>(std::to_string(friendNumber), "Image/fonts/Hobostd110.fnt");
    // The label hangs on the pane, not on the bubble, so removing the pane takes the number with
    // it.
    addOverlay(*pane, label, "friend_number", 0.6f)->setPosition(pane->getContentSize().center());
}

// A friend that starts at 2 shows 1 after the first call. The second call reaches 0, removes the
// pane and the sleeper, and shows the friend awake.
void CBubble::decreaseFriendNumber() {
    numberChanged = true;
    if (--friendNumber > 0) {
        seek<Label>("friend_number")->setString(std::to_string(friendNumber));
        return;
    }
    removeOverlay(*this, "friend_number_pane");
    removeOverlay(*this, "sleep_anim");
    showNumberedFriend(true);
}

void CBubble::runBright() {
    // Clears the previous shine or idle action, so repeated calls don't pile up.
    stopBright();
    isBright = true;
    if (type == BubbleType::Plain || type == BubbleType::Friend || type == BubbleType::RandomColor) {
        // The pause grows by half a second per colour number, so colours fall out of step: colour
        // 2 waits 4 s between shines, colour 4 waits 5 s.
        const float pause = type == BubbleType::Plain ? 3 + toInt(color) / 2.0f : 0;
        Sprite* shine = addOverlay(*this, make<Sprite>(), "shine");
        shine->setZOrder(SHINE_Z);
        shine->setTag(SHINE_TAG);
        shine->runAction(forever(sequence(show(), clips::SHINE.play(), hide(), delay(pause))));
    } else if (const Ref<Animation> idle = idleAnimation(type, color)) {
        const float pause = type == BubbleType::Stone ? STONE_PAUSE : 0;
        runAction(forever(sequence(animate(idle), delay(pause))), IDLE_ACTION);
    }
}

// isBright is left as it was, because changeTo calls this first and then reads the flag to decide
// whether to start again.
void CBubble::stopBright() {
    stopActionByTag(IDLE_ACTION);
    if (Node* shine = getChildByTag(SHINE_TAG))
        shine->removeFromParent();
}

void CBubble::addLaserBeam() {
    Sprite* beam = addOverlay(*this, make<Sprite>("Image/bubbles/laser_beam.png"), "laser_beam");
    beam->setPositionY(72);
    beam->setOpacity(0);
    // The flash lasts 0.08 + 0.12 + 0.4 + 2 × 0.4 + 0.6 = 2 s, so with the wait before it a full
    // cycle takes 4 s. The action runs on the beam itself: once the beam is removed, neither
    // callback comes again, which is why prepareDrop clears laserOn by hand.
    const ActionRef flash = sequence(fadeTo(0.08f, 50), fadeTo(0.12f, 20), fadeIn(0.4f),
                                     repeat(sequence(fadeTo(0.2f, 180), fadeIn(0.2f)), 2), fadeOut(0.6f));
    beam->runAction(forever(sequence(delay(LASER_OFF_SECONDS), call([this, beam] { startLaserBeam(*beam); }),
                                     flash, call([this] { endLaserBeam(); }))));
}

// The beam is placed anew at each flash, since the bubble may have moved since the last one. A
// laser that isn't on the board still flashes but pops nothing.
void CBubble::startLaserBeam(Node& beam) {
    setLaserBeamPos(beam);
    laserOn = true;
    if (isOnBoard)
        board->popBubblesOnLaserBeam(*this);
}

// The beam is a child of a scaled bubble, so screen lengths are divided by BBL_SCALE. Suppose a
// scale of 0.5, a screen 640 wide and no margin: scale X is 640 / 1600 / 0.5 = 0.8. For a bubble
// at x = 100, the beam goes to (320 - 100) / 0.5 + 64 = 504, which is the middle of the screen.
void CBubble::setLaserBeamPos(Node& beam) const {
    beam.setScaleX((SC_WIDTH - 2 * CBubbleLayer::margin()) / LASER_BEAM_WIDTH / BBL_SCALE);
    beam.setPositionX((SC_WIDTH / 2 - getPosition().x) / BBL_SCALE + MIDDLE.x);
}

// The spike waits out its big time first. The changing clips run beside this cycle and don't
// lengthen it: with 3 s and 3 s, a round takes 6 s.
void CBubble::startSpikeCycle() {
    runAction(forever(sequence(delay(spikeBigTime), call([this] { changeSpikeToSmall(); }),
                               delay(spikeSmallTime), call([this] { changeSpikeToBig(); }))));
}

void CBubble::changeSpikeToSmall() {
    spikeBig = false;
    runAction(clips::SPIKE_TO_SMALL.play());
}

// The flag is set as the clip starts, not when it ends, so the board already sees a big spike in
// onSpikeGrown. The board is told only if bubbles are stuck to it.
void CBubble::changeSpikeToBig() {
    spikeBig = true;
    runAction(clips::SPIKE_TO_BIG.play());
    if (!stuckBubbles.empty())
        board->onSpikeGrown(*this);
}
