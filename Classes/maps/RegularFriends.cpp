// The friends' balloons beside the regular map's levels, and its ranking.

#include "engine/Engine.h"
#include "framework/RoundPhoto.h"
#include "maps/CLevelSelect.h"
#include "maps/Friends.h"
#include "maps/RankingColumn.h"

using namespace engine;

namespace {

constexpr float PLAYER_SCALE = 0.9f;
constexpr float FRIEND_SCALE = 0.67f;
constexpr float PHOTO_SCALE = 0.58f;
// The bob goes up by this and back by the same amount, so the endless loop never drifts from the
// avatar's place.
constexpr Vec2 BOB{0, 15};
constexpr float BOB_SECONDS = 0.5f;

Ref<Node> makeAvatar(const AvatarPlace& place) {
    auto avatar = make<Node>();
    avatar->setName(place.owner->id);
    avatar->setPosition(place.position);
    avatar->setScale(place.isPlayer ? PLAYER_SCALE : FRIEND_SCALE);

    const char* balloon =
        place.owner->isLocal ? "Image/level/balloon_orange.png" : "Image/level/balloon_blue.png";
    // The balloon alone is turned to the given angle. The photo is its sibling, not its child, and
    // so stays upright.
    avatar->addChild(make<Sprite>(balloon))->setRotation(-toDegrees(place.angle));
    avatar->addChild(make<RoundPhoto>(place.owner->id))->setScale(PHOTO_SCALE);
    if (place.isPlayer) {
        // Lifts the player above friends whose balloons overlap.
        avatar->setZOrder(1);
        avatar->runAction(forever(sequence(moveBy(BOB_SECONDS, BOB), moveBy(BOB_SECONDS, -BOB))));
    }
    return avatar;
}

} // namespace

// Has to run before the ranking or the balloons are built, because both read localFriends.
void CLevelSelect::initLocalFriends() {
    localFriends = builtInFriends(gameState());
    // The cache knows a built-in friend's picture by its path, which is the friend's id.
    for (tagFriendInfo& local : localFriends)
        local.photo = TextureCache::instance().load(local.id);
}

void CLevelSelect::initRankList(int level) {
    rankingTable->setRanking(rankFriends(gameState(), localFriends, level));
}

void CLevelSelect::refreshFriendInfoDelay() {
    LCommon& state = gameState();
    // Uses find, so a player without a record does not get an empty one. The level is updated
    // before friendsOnMap reads the state, which lets the player's balloon follow the newest
    // progress.
    if (const auto own = state.friendMap.find(state.myFBID); own != state.friendMap.end()) {
        own->second.name = "You";
        own->second.level = state.nMaxLevel;
    }

    const std::vector<tagFriendInfo> friends = friendsOnMap(state, localFriends);
    // The method may run again at any refresh, so the old balloons go first; otherwise each run
    // would add a second set.
    friendAvatarLayer->removeAllChildren();
    for (const AvatarPlace& place : placeAvatars(friends, state.myFBID, getWorldmap(shownImage().firstLevel)))
        friendAvatarLayer->addChild(makeAvatar(place));
    refreshGiftPhotos();
}
