#pragma once

// How large bubbles are drawn; short screens get smaller ones. `AppShell::setScreenValues` computes these
// with the other screen metrics, and the board knows them as members of `CBubble`.

/// The scale of a bubble's picture.
inline float BUBBLE_SCALE = 0;
/// The width of a cell, in design points.
inline float BUBBLE_SIZE = 0;
/// The distance between two rows.
inline float BUBBLE_ROW_PITCH = 0;
