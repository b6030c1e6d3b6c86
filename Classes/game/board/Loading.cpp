// From a level's bytes to a board that is ready for play.

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "game/board/BubbleArt.h"
#include "game/board/CBubbleLayer.h"
#include "game/board/CurrentLevel.h"
#include "levelformat/LevelBytes.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

/// A bonus is there to be won once. Boost icons are shuffled from the second try on.
Bonus bonusOnOffer(Bonus designed, PlayRecord record) {
    // Extra shots are exempt from both rules below and stay on offer in a level already won.
    if (designed == Bonus::ExtraShots)
        return designed;
    if (record.won > 0)
        return Bonus::None;
    // Reached only while the level is unwon, so `played` counts failed tries here. The cast needs
    // getBubblePowerup to give a number that is valid as a Bonus.
    if (isBoostIcon(designed) && record.played > 0)
        return static_cast<Bonus>(getBubblePowerup());
    return designed;
}

int countIf(const std::vector<Piece>& pieces, bool (*wanted)(const Piece&)) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), wanted));
}

LevelTally tallyOf(const std::vector<Piece>& pieces) {
    LevelTally tally;
    tally.friendCount = countIf(pieces, [](const Piece& piece) { return isFriend(piece.type); });
    // Only centres count, so a mow of several pieces is one mow.
    tally.mowCount = countIf(pieces, [](const Piece& piece) { return piece.isMowCenter(); });
    tally.beeCount = countIf(pieces, [](const Piece& piece) { return piece.type == BubbleType::Bee; });
    return tally;
}

} // namespace

// Returns false when the level cannot be decoded, before the game is initialised or any event is
// sent. On success the board is left in the Loading state, since startGamePlay sets Playing only
// without an intro.
bool CBubbleLayer::startGame() {
    ::gameState().boostsUsedInGame = {};
    try {
        loadStageData();
    } catch (const levelformat::LevelError& error) {
        logError("Cannot load the level: %s", error.what());
        return false;
    }
    addCeilingDots();

    game->initGame();
    game->procGameEvent(GameEvent::Score);
    game->procGameEvent(GameEvent::MultiplierChanged);
    setGameState(BoardState::Loading);
    startGamePlay(true);
    return true;
}

void CBubbleLayer::continueGame(int shots) {
    // The given number replaces the shots left; it is not added to them.
    remainShots = shots;
    // The laugh under way still plays to its end, after which the creature goes back to its normal
    // movement.
    setMowKeepsLaughing(false);
    startGamePlay(false);
}

void CBubbleLayer::startGamePlay(bool intro) {
    if (intro) {
        game->setQueueVisible(false);
        checkMoveLayer();
        if (hasMowGoal())
            createMowCreature();
    } else {
        setGameState(BoardState::Playing);
    }
    game->procGameEvent(GameEvent::ShotsChanged, remainShots);
}

// The order matters. The tally decides the level type, and both decide what loadArt loads. Pieces
// must be placed and linked before groups can form, and the groups must stand before the mows are
// assembled, because assembleMow compares the bee leaders of the parts.
void CBubbleLayer::loadStageData() {
    using levelformat::Targets;
    const MapMode mode = ::gameState().mapMode;
    const bool isBossBattle = mode == MapMode::BossBattle;
    const bool isHut = mode == MapMode::MushroomHut;

    const auto level =
        levelformat::decodeLevel(currentLevelBytes(), isBossBattle ? Targets::Read : Targets::Ignore);
    std::vector<Piece> pieces = drawPieces(level, [] { return getRandRange(0, 100); });
    // Boss battles and huts use a blank record, so earlier tries do not alter their bonuses.
    const PlayRecord record = isBossBattle || isHut ? PlayRecord{} : currentPlayRecord(mode);
    for (Piece& piece : pieces)
        piece.bonus = bonusOnOffer(piece.bonus, record);

    // Assigns only the LevelTally base of this layer. The next line already reads the new counts.
    static_cast<LevelTally&>(*this) = tallyOf(pieces);
    // Mows and bees together override the goal stored in the level; otherwise the stored number is
    // taken as the type.
    levelType = mowCount > 0 && beeCount > 0 ? LEVEL_TYPE::MowsAndBee : static_cast<LEVEL_TYPE>(level.goal);
    ::gameState().setCurLevelType(levelType);
    starScores = isHut ? HUT_STAR_SCORES : starScoresFor(pieces);
    initialShots = currentLevelShots();
    remainShots = initialShots;
    for (const levelformat::Target& target : level.targets)
        battleTargets.push_back({target.type, target.color, target.needed});

    loadArt(pieces);
    placePieces(pieces);
    formBeeGroups();
    // The neighbours are copied into a list of their own, and assembleMow picks the real parts
    // from it.
    for (CBubble* center : findAll(&CBubble::isMowCenter))
        assembleMow(*center, BubbleList(center->neighbors.begin(), center->neighbors.end()));
}

// Needs beeCount and levelType to be set, as the choice of files depends on them.
void CBubbleLayer::loadArt(const std::vector<Piece>& pieces) {
    CBubble::preloadAnimates();
    if (beeCount > 0) {
        const bool isButterfly = levelType == LEVEL_TYPE::BeeAndAnimals;
        addArmatureFile(isButterfly ? "Image/animation/bee/butterfly.ExportJson"
                                    : "Image/animation/bee/Bee_queen2.ExportJson");
    }
    if (hasMowGoal())
        addArmatureFile("Image/animation/Mor/mor_all/Mor-Normal.ExportJson");
    mirrorSheetLoaded =
        countIf(pieces, [](const Piece& piece) { return piece.type == BubbleType::Mirror; }) > 0;
    if (mirrorSheetLoaded)
        SpriteFrameCache::instance().addSheet(MIRROR_SHEET);
}

void CBubbleLayer::placePieces(const std::vector<Piece>& pieces) {
    using levelformat::Direction;
    // Indexed by cell number; empty cells stay null, which the link step below tests for.
    BubbleList byCell(pieces.size());
    for (int cell = 0; cell < std::ssize(pieces); ++cell) {
        if (pieces[cell].isEmpty())
            continue;
        const auto bubble = make<CBubble>(pieces[cell], this);
        bubble->cellIndex = cell;
        bubble->launchPos = grid.centreOf(GridPlace::ofCell(cell));
        bubble->setPosition(bubble->launchPos);
        bubble->runBright();
        addToBoard(bubble);

        byCell[cell] = bubble;
        // Cells are filled row by row from the left, so only these three neighbours can exist yet.
        // Of two touching bubbles the later one makes the link, and each pair is handled once.
        for (Direction earlier : {Direction::UpLeft, Direction::UpRight, Direction::Left}) {
            const int neighbor = getEdgeIndex(cell, earlier);
            if (neighbor >= 0 && byCell[neighbor])
                bubble->addNeighbor(byCell[neighbor]);
        }
    }
    spawnBoardSize = static_cast<int>(bubbles.size());
}

void CBubbleLayer::addCeilingDots() {
    constexpr int FIRST_X = 50;
    constexpr int SPACING = 30;
    constexpr float HEIGHT = 30;
    // The board of a short screen is narrower than the screen; its line stops at the walls.
    const float left = grid.leftWall() - grid.size / 2;
    // The walls bound the centres of bubbles, so half a cell more reaches the outer edge of the
    // board.
    const float right = grid.rightWall() + grid.size / 2;
    // The steps are counted from the screen's edge, whatever the board's width, and dots that
    // would stick out are left out whole. With the left edge at 60 and dots 10 wide, the dot at 50
    // is dropped and the one at 80 is kept.
    for (int x = FIRST_X; x < SC_WIDTH; x += SPACING) {
        const Ref<Sprite> dot = make<Sprite>("Image/game/dot.png");
        const float halfWidth = dot->getContentSize().width / 2;
        if (x - halfWidth >= left && x + halfWidth <= right)
            addChild(dot, CEILING_Z)->setPosition({x, grid.ceiling + HEIGHT});
    }
}
