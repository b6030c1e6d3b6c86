#pragma once

/// How hard a level is meant to be.
struct Difficulty {
    /// From 0, shots to spare for anyone, to 1, no more than the autoplayer usually needs.
    double pressure = 0;
    /// The crest of a wave, which the map marks.
    bool isHard = false;
};

/// No pressure for the first ten levels; then waves that climb to a hard level and drop to an easy one.
Difficulty difficultyOf(int levelId);
