#pragma once

// The game state together with the constants, tables and functions that nearly every screen uses with it.

#include "state/LCommon.h"
#include "state/Names.h"
#include "state/Powerups.h"
#include "state/Prices.h"
#include "state/RandomDraw.h"
#include "state/SafeMath.h"
#include "state/ScreenMetrics.h"
#include "state/SpawnTable.h"
#include "state/Text.h"
#include "state/TimeText.h"
#include "state/Worlds.h"
