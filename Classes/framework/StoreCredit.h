#pragma once

#include "state/Kinds.h"
#include "state/Products.h"

#include <string>

class LCommon;

// What a paid store product adds to the game state. Saving and reporting are the caller's.

/// The row of BUY_MAGIC_IAPS; -1 for any other product.
int coinPackOfProduct(const std::string& productId);
/// A pack's coins with the VIP bonus.
int coinPackCredits(int pack);
/// Adds those coins and any bonus hours.
void creditCoinPack(int pack);
/// Adds everything that the current sale offers, and ends the sale.
void creditSale();
/// The character that a product unlocks; -1 for any other product.
int characterOfProduct(const std::string& productId);
/// Opens a bought character for good, with a week of its tier's rental.
void creditCharacter(int chara);
/// A week more of the rental of a tier of characters.
void addWeekOfRent(LCommon& state);
/// How far an offer's price lies below its list price; 0 when either is unreadable.
int percentOff(const tagSalesRewardItem& offer);

/// The product that makes a power-up permanent; empty for a boost that has none.
const std::string& powerupProduct(BOOST_TYPE type);
bool isPowerupProduct(const std::string& productId);
/// Marks as owned the power-ups whose purchase the save records.
void refreshOwnedPowerups();
