#pragma once

#include "levelformat/Level.h"

#include <map>
#include <string>
#include <string_view>

/// Levels as text that a person can read and edit:
///
///     goal animals          # animals, clear (the default), mows, bee, bee+animals or mows+bee
///     slot 1 r:50 b:50      # every cell written `1` is red in half of the plays, else blue
///     target g 20           # boss battles: 20 green bubbles; `a` counts every colour
///     r  r  Fg g  1  1  1  g  Fg r  r
///      r  .  g  S  .  .  S  g  .  r
///
/// Each other line is a row of cells, parted by spaces. Rows hold 11 and 10 cells in turn; a shorter one
/// is filled up with empty cells. A cell is `.` (empty), a slot's name (a number), or a piece:
///
///     p b g y o r    plain: purple, blue, green, yellow, orange, red
///     r$ r& r*3 r+5  a red bubble with a coin, a life, the icon of boost 3, five extra shots
///     Fr Zr Rr       a red friend, zombie, random-colour bubble
///     Nr2            a red sleeping friend that needs two hits
///     Mr m           a red mow's centre, and each of the six parts around it
///     X X4/2         a spike; one that is big for 4 seconds and small for 2
///     B C D I L S    bee, candy, dynamite, ice, laser, stone
///     U V W          magnet, reverse magnet, mirror
///     K Q P T        the shots: nuke, rainbow, repellent, fireball
namespace levelformat {

/// Lines of the form `name value` that mean nothing to the level itself, such as `shots 25`.
using Settings = std::map<std::string, std::string>;

/// Throws LevelError, naming the line. Lines with an unknown name go to `settings`, if that is given.
Level parseLevelText(std::string_view text, Settings* settings = nullptr);

std::string formatLevelText(const Level& level);

/// Throws LevelError for a word that is no piece.
Piece parsePiece(std::string_view word);

std::string formatPiece(const Piece& piece);

} // namespace levelformat
