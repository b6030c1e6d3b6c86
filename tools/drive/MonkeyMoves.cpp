/*
 * Makes up the next lines of a random game from the seeded stream and from what is on the screen
 * at the moment of the call. Now and then any() lets something happen from outside; otherwise it
 * leaves the move to byPlayer(), which waits, swipes, shoots or taps. Since the choice depends on
 * the live screen, the lines have to be played before the next ones are asked for. Adding,
 * dropping or reordering a random draw changes the later moves of a seed.
 */
#include "tools/drive/MonkeyMoves.h"

#include "app/Messages.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "game/screen/CBubbleGame.h"
#include "state/GameState.h"
#include "tools/drive/Inspector.h"

#include <algorithm>

using namespace engine;

namespace {

// Negative entries turn the clock back. An entry that stands twice is drawn twice as often: half
// an hour comes up 2 times in 10.
constexpr int SKIPPED_SECONDS[] = {-ONEDAY, -ONEHOUR,    ONEMINUTE, HALFHOUR, HALFHOUR,
                                   ONEHOUR, 3 * ONEHOUR, ONEDAY,    ONEDAY,   5 * ONEWEEK};

/// What a host may say unasked, or late. Each is sent with the value 0 or 1.
constexpr Answer PLAIN_ANSWERS[] = {
    Answer::LowMemory,        Answer::AppRated,          Answer::LoginState,
    Answer::LifeRequested,    Answer::LifeCollected,     Answer::LifeGiven,
    Answer::SocialFriends,    Answer::PushReceived,      Answer::HutLevelUnavailable,
    Answer::LevelData,        Answer::ResetAchievements, Answer::OrientationChanged,
    Answer::VideoUnavailable, Answer::VideoFinished,     Answer::UserInfo,
    Answer::LivesAskedFor,    Answer::Mailbox,           Answer::LivesSent,
    Answer::JackpotScore,     Answer::JackpotTopRank,    Answer::FriendProgress,
    Answer::LifeRequests,     Answer::LivesToCollect,    Answer::BannerHeight,
};

constexpr StoreResult STORE_RESULTS[] = {StoreResult::Success, StoreResult::Failure, StoreResult::Cancelled};

Rect screenArea() {
    return {{}, Director::instance().getDesignSize()};
}

std::string touch(const char* phase, Vec2 point) {
    return format("touch %s %.1f %.1f", phase, point.x, point.y);
}

// Put together anew at each call, because it includes the id of the current sale offer.
std::vector<std::string> productIds() {
    std::vector<std::string> ids{BUY_GOLDEN_PASS, gameState().curSaleOffer.iapId};
    ids.insert(ids.end(), BUY_MAGIC_IAPS.begin(), BUY_MAGIC_IAPS.end());
    ids.insert(ids.end(), BUY_CHARA_IAPS.begin(), BUY_CHARA_IAPS.end());
    ids.insert(ids.end(), BUY_ANIMAL_POWERUP_IAPS.begin(), BUY_ANIMAL_POWERUP_IAPS.end());
    return ids;
}

} // namespace

MonkeyMoves::Lines MonkeyMoves::any() {
    if (!onceIn(25))
        return byPlayer();
    Lines lines = fromOutside();
    // One in four of these happenings is wrapped in a touch, provided a button can be hit: down,
    // "background", "foreground", up.
    if (const auto button = onceIn(4) ? pointOnButton() : std::nullopt) {
        // It happens while a finger is down.
        lines.insert(lines.begin(), touch("down", *button));
        lines.push_back(touch("up", *button));
    }
    return lines;
}

// The chances apply one after the other: 1 in 12 is a wait, 1 in 25 of the rest a swipe, and 1 in
// 12 of what then remains a tap anywhere. That leaves about 81 in 100 moves for a shot or a
// button.
MonkeyMoves::Lines MonkeyMoves::byPlayer() {
    if (onceIn(12))
        return {format("wait %.2f", random.real(0, 1))};
    if (onceIn(25))
        return swipe();
    if (onceIn(12))
        return tap(pointIn(screenArea()));
    // While shots are possible, one in 30 of these moves goes on to the buttons, which would
    // otherwise be hit only by taps at random places.
    if (const auto target = pointToShootAt(); target && !onceIn(30))
        return tap(*target);
    if (const auto button = pointOnButton())
        return tap(*button);
    return {shortWait()};
}

Vec2 MonkeyMoves::pointIn(Rect area) {
    const float across = random.real(0, area.width);
    return area.origin() + Vec2{across, random.real(0, area.height)};
}

// Ranks the buttons, then tries one random point on each until a touch there would get to it. Half
// the time the rank is pure chance; otherwise the tap count is added, so counts of 0, 0 and 3
// might rank 0.7, 0.2 and 3.5, and the two untried ones go first.
std::optional<Vec2> MonkeyMoves::pointOnButton() {
    struct Candidate {
        Widget* widget;
        int* tapCount;
        float rank;
    };
    const CBaseLayer* screen = runningScreen();
    const bool prefersRare = onceIn(2);
    std::vector<Candidate> candidates;
    for (Widget* widget : inspector::visibleWidgets()) {
        if (!screen || !widget->respondsToTap())
            continue;
        // Buttons with the same scene, name and tag share a count, which starts at 0. The pointer
        // kept to it stays good while more are added, since a std::map does not move its elements.
        int& count = taps[format("%d %s %d", screen->getSceneID(), widget->getName(), widget->getTag())];
        candidates.push_back(
            {widget, &count, random.real(0, 1) + static_cast<float>(prefersRare ? count : 0)});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::rank);

    for (const auto& [widget, tapCount, rank] : candidates) {
        const Rect bounds = widget->toWorld().bounds({{}, widget->getContentSize()});
        const Vec2 point = pointIn(bounds.intersection(screenArea()));
        // A button that is partly covered can fail here by bad luck; the next in rank then gets
        // its turn.
        if (Director::instance().touchTargetAt(point) == widget) {
            // Counted when the tap is proposed, before it is played.
            ++*tapCount;
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> MonkeyMoves::pointToShootAt() {
    const auto* game = dynamic_cast<CBubbleGame*>(runningScreen());
    // No shots under a popup or once the board has ended, so that byPlayer() turns to the buttons.
    if (!game || game->topPopupWidget() || game->getBoard().gameState == BoardState::Ended)
        return std::nullopt;
    constexpr float REACH = 250;
    const Vec2 launcher = game->convertToWorldSpace(game->getStartPos());
    // A point 250 units from the launcher, at an angle from 20 to 160 degrees, which leaves out
    // shots that are nearly level.
    return launcher + Vec2(REACH, 0).rotated(toRadians(random.real(20, 160)));
}

/// Sometimes no frame at all, since two touches can arrive within one.
std::string MonkeyMoves::shortWait() {
    return format("wait %.2f", onceIn(4) ? random.real(0, 0.05f) : random.real(0.05f, 0.3f));
}

MonkeyMoves::Lines MonkeyMoves::tap(Vec2 point) {
    // No wait stands between down and up, so both arrive before the next frame.
    return {touch("down", point), touch("up", point), shortWait()};
}

MonkeyMoves::Lines MonkeyMoves::swipe() {
    const Vec2 from = pointIn(screenArea());
    const Vec2 to = pointIn(screenArea());
    // The finger jumps halfway, waits, jumps to the end and lifts at once, without the rest that
    // the `drag` command takes there.
    return {touch("down", from), touch("move", mix(from, to, 0.5f)), shortWait(), touch("move", to),
            touch("up", to)};
}

MonkeyMoves::Lines MonkeyMoves::fromOutside() {
    // Drawn even for the cases that have no use for it.
    const std::string skip = format("skip %d", oneOf(SKIPPED_SECONDS));
    // Cases 0 to 3 come up once in eight each, and the default takes the other half.
    switch (random.between(0, 7)) {
    case 0:
        return {"background", "foreground"};
    case 1:
        return {"background", skip, "foreground"};
    case 2:
        return {"background", hostAnswer(), "foreground"};
    case 3:
        return {onceIn(3) ? "store fails" : "store works", skip};
    default:
        return {hostAnswer()};
    }
}

std::string MonkeyMoves::hostAnswer() {
    if (!onceIn(4)) {
        const Answer id = oneOf(PLAIN_ANSWERS);
        return format("answer %d %d", toIndex(id), random.between(0, 1));
    }
    // One in four answers concerns the store, and of those two in three are purchases.
    const Answer id = onceIn(3) ? Answer::Restore : Answer::Purchase;
    const StoreResult result = oneOf(STORE_RESULTS);
    // The order is that of the `answer` command: id, value, text. oneOf() returns a reference into
    // the temporary list, which lives until format() has built the line; kept in a reference for
    // later it would dangle.
    return format("answer %d %d %s", toIndex(id), toIndex(result), oneOf(productIds()));
}
