// The colours of new shots, of random-colour bubbles and of the Diffusion boost.

#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"
#include "game/board/ColorSpawn.h"
#include "game/board/CurrentLevel.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

// Diffusion spares this part of the other colours' bubbles, in percent.
constexpr int MIN_SPARED = 20;
// Read as inclusive bounds for getRandRange, so the share differs from one Diffusion to the next.
constexpr int MAX_SPARED = 30;

// A `whole` of zero or less counts as 1, so nothing is divided by zero. 30 of 120 gives 25, and a
// part larger than the whole gives more than 100.
float percent(std::size_t part, int whole) {
    return 100.0f * static_cast<float>(part) / static_cast<float>(std::max(whole, 1));
}

/// Fades a bubble out and in again; `choose` gives its new colour while it cannot be seen.
void fadeToColor(CBubble& bubble, float fadeSeconds, float pause, std::function<BubbleColor()> choose) {
    // `choose` runs when the fade-out ends, not when the action is set up, so a colour that
    // depends on the board is weighed on the board as it is at that moment.
    const auto change = [&bubble, choose = std::move(choose)] { bubble.changeTo(bubble.type, choose()); };
    // A recolouring that is still running is dropped together with its pending change, so two of
    // them never fade the same bubble at once.
    bubble.stopActionByTag(CBubble::RECOLOR_ACTION);
    bubble.runAction(sequence(fadeOut(fadeSeconds), call(change), delay(pause), fadeIn(fadeSeconds)),
                     CBubble::RECOLOR_ACTION);
}

// The colour has to be a play colour too, because the most frequent colour is sought among
// PLAY_COLORS alone.
bool isDiffusible(const CBubble& bubble) {
    const bool takesColor = bubble.type == BubbleType::Plain || bubble.type == BubbleType::Zombie ||
                            bubble.type == BubbleType::Friend;
    return takesColor && isPlayColor(bubble.color);
}

} // namespace

BubbleColor CBubbleLayer::getNewBubbleColorByBoardState() const {
    const PlayRecord record = currentPlayRecord(::gameState().mapMode);
    // Completion is the share of the board that has gone: 30 bubbles left of 120 give 100 - 25 =
    // 75. It turns negative if the board ever holds more than spawnBoardSize.
    const SpawnWeights weights =
        getBubbleSpawnMultiplier(g_bubble_spawn_info, 100 - percent(bubbles.size(), spawnBoardSize),
                                 percent(remainShots, initialShots), record.played - record.won);

    std::vector<SpawnBubble> onBoard;
    onBoard.reserve(bubbles.size());
    for (const CBubble* bubble : bubbles)
        onBoard.push_back(
            {bubble->cellIndex, matchesByColor(bubble->type) ? bubble->color : BubbleColor::None});
    const PerColor totals = weighColors(onBoard, weights);

    const bool hasWeight = std::any_of(PLAY_COLORS.begin(), PLAY_COLORS.end(),
                                       [&](BubbleColor shade) { return totals[shade] > 0; });
    // Totals below zero count as zero, so 3, 0 and -1 are drawn as 3, 0 and 0. When no total is
    // above zero every colour weighs 1, which keeps the draw possible and makes it even.
    const auto weightOf = [&](BubbleColor shade) { return hasWeight ? std::max(totals[shade], 0) : 1; };
    return PLAY_COLORS[drawByWeight(PLAY_COLORS, weightOf)];
}

Ref<CBubble> CBubbleLayer::createNewBubble() {
    BubbleColor shade = getNewBubbleColorByBoardState();
    const BubbleList friends = findAll(BubbleType::Friend);
    if (friends.size() == 1 && isPlayColor(friends.front()->color)) {
        // The flag flips only while exactly one friend with a play colour is left. Starting from
        // false, the shots get the friend's colour, the board's, the friend's and so on; a draw
        // from the board may still happen to give the friend's colour.
        g_gaveFriendColor = !g_gaveFriendColor;
        if (g_gaveFriendColor)
            shade = friends.front()->color;
    }
    return make<CBubble>(BubbleType::Plain, shade, this);
}

void CBubbleLayer::processRandomColorBubbles() {
    for (CBubble* bubble : findAll(BubbleType::RandomColor))
        procRandomColorBubble(*bubble);
}

void CBubbleLayer::procRandomColorBubble(CBubble& bubble) {
    playOver(bubble, clips::RANDOM_COLOR.load());
    fadeToColor(bubble, 0.75f, 0.2f, [this] { return getNewBubbleColorByBoardState(); });
}

void CBubbleLayer::processDiffusion() {
    BubbleList members = findAll(isDiffusible);
    PerColor counts;
    for (const CBubble* bubble : members)
        ++counts[bubble->color];
    // max_element keeps the first of equals, so a tie goes to the colour that stands earlier in
    // PLAY_COLORS. Without members it gives the first play colour, and the loops below have
    // nothing to do.
    const BubbleColor diffusionColor =
        *std::max_element(PLAY_COLORS.begin(), PLAY_COLORS.end(),
                          [&](BubbleColor a, BubbleColor b) { return counts[a] < counts[b]; });

    // Those of other colours come first, and some of them are spared.
    std::stable_partition(members.begin(), members.end(), [diffusionColor](const CBubble* bubble) {
        return bubble->color != diffusionColor;
    });
    int others = static_cast<int>(members.size()) - counts[diffusionColor];
    // The count is fixed once, rounded down: 20 others at 25 percent spare 5, while 3 others spare
    // none. Each erase takes a random index from the front part, and `others` shrinks with it, so
    // bubbles that already have the Diffusion colour are never picked.
    for (int spared = others * getRandRange(MIN_SPARED, MAX_SPARED) / 100; spared > 0; --spared)
        members.erase(members.begin() + getRandRange(0, --others));

    for (CBubble* bubble : members)
        processBubbleDiffusion(*bubble, diffusionColor);
}

void CBubbleLayer::processBubbleDiffusion(CBubble& bubble, BubbleColor diffusionColor) {
    playOver(bubble, clips::DIFFUSION.load());
    fadeToColor(bubble, 0.65f, 0.1f, [diffusionColor] { return diffusionColor; });
}
