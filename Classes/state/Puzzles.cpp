/*
 * Keeps a character's puzzle piece count in one cell of its star array, where completePuzzle
 * writes the full count.
 */
#include "state/Puzzles.h"

#include "state/LCommon.h"

int puzzlePiecesOf(const LCommon& state, int chara) {
    return state.charaStars.at(chara)[PUZZLE_PIECE_CELL];
}

bool isPuzzleComplete(const LCommon& state, int chara) {
    return puzzlePiecesOf(state, chara) >= PUZZLE_PIECE_COUNT;
}

void completePuzzle(LCommon& state, int chara) {
    state.charaStars.at(chara)[PUZZLE_PIECE_CELL] = PUZZLE_PIECE_COUNT;
}
