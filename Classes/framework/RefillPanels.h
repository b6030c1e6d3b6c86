#pragma once

namespace engine {
class Node;
}

// The countdowns that hang under an action bar's counters, each shown only while it runs.

/// The time to the next life, or that left of unlimited lives.
void refreshLivesPanel(engine::Node& bar);
/// The time to the next life alone.
void refreshLivesRefillPanel(engine::Node& bar);
void refreshTicketsPanel(engine::Node& bar);
