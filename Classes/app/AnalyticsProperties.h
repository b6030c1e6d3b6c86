#pragma once

#include "engine/core/Format.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

class LCommon;

/// One property of an analytics event. Whole numbers are written in decimal, flags as 1 and 0, others "%f".
struct tagMixpanelProperty {
    tagMixpanelProperty(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
    tagMixpanelProperty(std::string name, float number)
        : tagMixpanelProperty(std::move(name), engine::format("%f", number)) {}
    tagMixpanelProperty(std::string name, std::integral auto number)
        : tagMixpanelProperty(std::move(name), engine::format("%d", number)) {}

    std::string key;
    std::string value;
};

/// The sets of properties that the analytics events carry, read from the game state.
namespace analytics {

using Properties = std::vector<tagMixpanelProperty>;

/// Where the user defaults keep the time at which the game last went to the background.
inline constexpr char LAST_SEEN_KEY[] = "last_logged_in_sec";

inline Properties& operator+=(Properties& properties, const Properties& more) {
    properties.insert(properties.end(), more.begin(), more.end());
    return properties;
}

/// What every event but the churn event starts with.
Properties common(LCommon& state);
Properties levelEnd(const LCommon& state);
Properties purchase(const LCommon& state);
Properties churn(std::int64_t secondsAway);
/// Reports a jackpot rank only once: it is forgotten here.
Properties sessionEnd(LCommon& state);

/// How often each starter pack was bought.
Properties starterPacks(const LCommon& state);
std::string bossPlayed(const LCommon& state);

} // namespace analytics
