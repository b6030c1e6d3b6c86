#pragma once

#include "state/Kinds.h"

#include <string>
#include <vector>

class LCommon;

// What the two wheels offer, how likely each prize is, and what it pays.

enum SpinType : int { SPIN_DAILY, SPIN_TICKET };

/// The prizes of the daily wheel, which index ITEM_NAMES. Those of the ticket wheel are the rows of
/// `ticketSpinItems`.
enum SpinPrize : int {
    PRIZE_LIVES = 1,
    PRIZE_COINS,
    PRIZE_QUEEN_KALI,
    PRIZE_KING_JACK,
    PRIZE_GOLD_PASS,
    PRIZE_TICKETS,
    PRIZE_BOOST_BASE, ///< Plus a BOOST_TYPE.
};

/// A prize on the strip.
struct TSpinItem {
    int id = 0;
    std::string picture;
    std::string name;
    std::string action;
};

/// In the order of the strip.
std::vector<TSpinItem> spinItemsOf(const LCommon& state, SpinType type);
int spinsLeft(const LCommon& state, SpinType type);
/// The rolls from which the prize on which the strip stops is drawn, both ends included.
struct TargetRolls {
    int first;
    int last;
};
TargetRolls targetRolls(const LCommon& state, SpinType type);
/// The prize that one of those rolls gives. On the daily wheel every boost is PRIZE_BOOST_BASE.
int targetOfRoll(const LCommon& state, SpinType type, int rolled);
/// Draws the prize on which the strip is to stop.
int getTargetItemByProbability(const LCommon& state, SpinType type);
/// Uses up a spin, grants the prize and returns its amount. Saving is the caller's.
int paySpin(LCommon& state, SpinType type, int prize);
