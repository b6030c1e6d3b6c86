#pragma once

#include "state/Kinds.h"
#include "state/Products.h"

#include <string>

// What a paid store product adds to the game state. Saving and reporting are the caller's.

/// The row of BUY_MAGIC_IAPS; -1 for any other product.
int coinPackOfProduct(const std::string& productId);
/// Adds a pack's coins with the VIP bonus and any bonus hours, and returns the coins added.
int creditCoinPack(int pack);
/// Adds everything that the current sale offers, and ends the sale.
void creditSale();
/// How far an offer's price lies below its list price; 0 when either is unreadable.
int percentOff(const tagSalesRewardItem& offer);

/// The product that makes a power-up permanent; empty for a boost that has none.
const std::string& powerupProduct(BOOST_TYPE type);
bool isPowerupProduct(const std::string& productId);
/// Marks as owned the power-ups whose purchase the save records.
void refreshOwnedPowerups();
