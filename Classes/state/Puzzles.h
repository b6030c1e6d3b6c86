#pragma once

class LCommon;

/// A character whose puzzle has this many pieces can be taken in the character selection.
constexpr int PUZZLE_PIECE_COUNT = 6;

int puzzlePiecesOf(const LCommon& state, int chara);
bool isPuzzleComplete(const LCommon& state, int chara);
void completePuzzle(LCommon& state, int chara);
