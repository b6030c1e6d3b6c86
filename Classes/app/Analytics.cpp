/*
 * Turns game events into messages for the host. An analytics event travels as one string: its
 * name, then the properties read from the game state at the moment of sending, so callers must
 * have stored the results there first. The churn event carries only its own properties, and
 * revenue only the amount. The tutorial and purchase events also go to the attribution service,
 * while the plain counters pass a name and sometimes a number without any properties.
 */
#include "app/AppShell.h"

#include "app/AnalyticsProperties.h"
#include "engine/io/UserDefaults.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;
using analytics::Properties;

namespace {

// The attribution service's names for the two events that it is told of.
constexpr char TUTORIAL_EVENT_TOKEN[] = "u7rkdm";
constexpr char PURCHASE_EVENT_TOKEN[] = "e3wjny";

// Each property is led by a record separator, so the result can be appended to a name or to
// another list as it stands, and an empty list adds nothing.
std::string textOf(const Properties& properties) {
    std::string text;
    for (const tagMixpanelProperty& property : properties)
        text += RECORD_SEPARATOR + property.key + FIELD_SEPARATOR + property.value;
    return text;
}

/// The event's name, the common properties, then its own.
std::string eventText(const std::string& name, const Properties& own) {
    return name + textOf(analytics::common(gameState())) + textOf(own);
}

} // namespace

void AppShell::sendMixpanelEventRegister(const std::string& name) {
    sendMessageToNative(Request::TrackRegister, eventText(name, {}));
}

void AppShell::sendMixpanelEventTutorial(const std::string& name) {
    sendMessageToNative(Request::TrackTutorial,
                        eventText(name, {{"Tutorial step", gameState().tutorialStep}}));
    // Until a service is set this calls the base class, whose trackEvent does nothing, so no check
    // for null is needed.
    attribution->trackEvent(TUTORIAL_EVENT_TOKEN);
}

void AppShell::sendMixpanelEventLevelEnd(const std::string& name) {
    sendMessageToNative(Request::TrackLevelEnd, eventText(name, analytics::levelEnd(gameState())));
}

void AppShell::sendMixpanelEventFriends(const std::string& name) {
    const LCommon& state = gameState();
    const Properties lives{{"Request a life", state.requestlifeCount},
                           {"Send a life", state.sendlifeCount},
                           {"Receive a life", state.receivelifeCount}};
    sendMessageToNative(Request::TrackFriends, eventText(name, lives));
}

void AppShell::sendMixpanelEventIAP(const std::string& name) {
    sendMessageToNative(Request::TrackPurchase, eventText(name, analytics::purchase(gameState())));
    attribution->trackEvent(PURCHASE_EVENT_TOKEN);
}

void AppShell::sendMixpanelEventItemPurchased(const std::string& name) {
    const LCommon& state = gameState();
    const Properties item{{"Item name", state.lastItemName},
                          {"Item quantity", state.lastItemQuantity},
                          {"Coins spent", state.lastItemCoinsSpent}};
    sendMessageToNative(Request::TrackItemPurchased, eventText(name, item));
}

void AppShell::sendMixpanelEventItemsWon(const std::string& name) {
    const LCommon& state = gameState();
    const Properties prize{{"Reward type", state.lastRewardType},
                           {"Item name", state.lastWonItemName},
                           {"Item amount", state.lastItemsWonAmount}};
    sendMessageToNative(Request::TrackItemsWon, eventText(name, prize));
}

void AppShell::sendMixpanelEventSessionEnd(const std::string& name) {
    sendMessageToNative(Request::TrackSessionEnd, eventText(name, analytics::sessionEnd(gameState())));
}

void AppShell::sendMixpanelEventChurn(const std::string& name) {
    const std::int64_t now = getTimeSec();
    // Without a stored time the default is now, which makes the absence 0 seconds.
    const std::int64_t lastSeen = UserDefaults::instance().getInteger(analytics::LAST_SEEN_KEY, now);
    // A negative stored time counts as 0, which keeps the subtraction from overflowing.
    const std::int64_t secondsAway = now - std::max<std::int64_t>(lastSeen, 0);
    // eventText is not used here, because it would put the common properties in front.
    sendMessageToNative(Request::TrackChurn, name + textOf(analytics::churn(secondsAway)));
}

void AppShell::sendMixpanelRevenue(const std::string& amount) {
    sendMessageToNative(Request::TrackRevenue, amount);
}

void AppShell::sendFuseEvent(const std::string& name) {
    sendMessageToNative(Request::Counter, name);
}

void AppShell::sendFuseEventPerLevel(const std::string& name, int level) {
    // The host is given levels counted from 1, so index 0 is sent as 1.
    sendMessageToNative(Request::LevelCounter, name, level + 1);
}

void AppShell::sendFuseEventPerLevel(const std::string& name) {
    sendFuseEventPerLevel(name, gameState().nCurLevel);
}

void AppShell::sendFusePurchase(const std::string& name, int count) {
    sendMessageToNative(Request::PurchaseCounter, name, count);
}

void AppShell::completeTutorialEvent() {
    sendMessageToNative(Request::TutorialCompleted, "Tutorial Completion");
}
