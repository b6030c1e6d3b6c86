#pragma once

#include "state/Social.h"

#include <vector>

class LCommon;

/// The player, with the high score of a regular level.
tagFriendInfo ownRankingEntry(const LCommon& state, int level);

/// The built-in and social friends who have reached a regular level, with a score each, best first. Only the
/// player's own score is a real one.
std::vector<tagFriendInfo> rankFriends(const LCommon& state, int level);
