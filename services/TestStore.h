#pragma once

#include "services/Outbox.h"

/// A store that charges nothing. It asks the player to confirm each purchase, and remembers what was bought
/// so that it can be restored. A product bought earns the VIP points that the shops show for it, which the
/// server's copy of the save brings to the game.
class TestStore {
public:
    explicit TestStore(Outbox& answers) : outbox(answers) {}

    /// 0 for a product that earns none.
    static int vipPointsOf(const std::string& productId);

    void serve(Request request, const std::string& text);

    /// While set, every confirmed purchase and every restore fails.
    void setFailing(bool fails) { isFailing = fails; }

private:
    void confirmPurchase(const std::string& productId);
    void completePurchase(const std::string& productId, bool isConfirmed);
    void answer(Answer id, const std::string& text, StoreResult result);

    Outbox& outbox;
    bool isFailing = false;
};
