#pragma once

#include "engine/scene/Node.h"

/// Fills `layer` with what shows while the game waits: "Loading....." and a cat that dreams.
void buildBusyIndicator(engine::Node& layer);
