/*
 * Shows the pieces of a character's puzzle and offers to buy the rest or to go to the wheel.
 * showPuzzleInfo stores the character in puzzleChara; leavePuzzleForWheel and buyPuzzlePieces read
 * it from there, so the dialog has to come first.
 */
#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/GameState.h"
#include "state/Puzzles.h"

#include <algorithm>

using namespace engine;

namespace {

/// Each piece's top-left corner, counted from that of the finished picture.
constexpr std::array<Vec2, PUZZLE_PIECE_COUNT> nPiecePos{
    {{0, 0}, {164, 0}, {324, 0}, {0, 162}, {164, 216}, {282, 216}}};
constexpr float BOARD_RIM = 8;

} // namespace

void CBaseLayer::showPuzzleInfo(int chara, int pieces) {
    puzzleChara = chara;
    const WidgetRef dialog = loadLayout("Image/puzzle_dlg.json");
    centerPanel(*dialog, "imageBG");

    Widget* board = dialog->seek("puzzle_back");
    const Vec2 topLeft{BOARD_RIM, board->getContentSize().height - BOARD_RIM};
    // The limit keeps a larger piece count from reading past the end of nPiecePos.
    for (int piece = 0; piece < std::min(pieces, PUZZLE_PIECE_COUNT); ++piece) {
        ImageView* image = board->addChild(
            make<ImageView>(engine::format("Image/puzzle/%s_%d.png", CHARA_NAME.at(chara), piece)));
        // The table counts y downwards and the board upwards, hence the top-left anchor and the
        // minus sign. On a board 500 high, piece 4 goes to x 8 + 164 = 172 and y 492 - 216 = 276.
        image->setAnchorPoint({0, 1});
        image->setPosition(topLeft + Vec2{nPiecePos[piece].x, -nPiecePos[piece].y});
    }
    setLabelNumber(*dialog, "lbl_Price", PUZZLE_PIECE_PRICE.at(chara));
    addButtonEvent(dialog, "btnBuy", Tag::BuyPuzzlePieces);
    addButtonEvent(dialog, "btnDailySpin", Tag::PuzzleToWheel);
    showPopup(dialog, dialog->seek("btnClose"), Popup::Plain);
}

// Makes the puzzle's character the current one before changing screens. When the player is already
// at the wheel, the remembered previous screen is kept, or it would point to the wheel itself.
void CBaseLayer::leavePuzzleForWheel() {
    if (sceneId != SCENE_WHEEL)
        DailySpin_PreviousScreen = sceneId;
    gameState().curChara = puzzleChara;
    changeScreen(ScreenId::Wheel);
}

// Nothing changes unless the price can be paid. The completed puzzle is saved and shown before the
// check for an unlocked character.
void CBaseLayer::buyPuzzlePieces() {
    if (!trySpendCoins(PUZZLE_PIECE_PRICE.at(puzzleChara)))
        return;
    LCommon& state = gameState();
    completePuzzle(state, puzzleChara);
    state.saveState();
    refreshInfo();
    refreshSelectChara();
    state.checkUnlockCharaAchieved(puzzleChara);
}
