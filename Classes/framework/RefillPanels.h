#pragma once

namespace engine {
class Node;
}

// The countdowns that hang under an action bar's counters, each shown only while it runs.

void refreshLivesPanel(engine::Node& bar);
void refreshTicketsPanel(engine::Node& bar);
