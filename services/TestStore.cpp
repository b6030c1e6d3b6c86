/*
 * Answers the two store requests through the outbox. A purchase opens a message box, and the
 * button pressed there decides between cancelled, failed and bought. A restore needs no question
 * and is answered at once from the list kept in the user defaults. The bought path alone changes
 * anything: it stores the product and credits its VIP points, both before the answer goes out.
 */
#include "services/TestStore.h"

#include "engine/io/UserDefaults.h"
#include "engine/ui/MessageBox.h"
#include "services/CloudSave.h"

#include <map>

using namespace engine;

namespace {

/// Every product bought, each followed by the field separator.
constexpr char PURCHASES_KEY[] = "services.purchases";
// Index into the button list given to the message box; a press with another index counts as a
// cancel.
constexpr int BUY_BUTTON = 0;

/// The coin packs, and the permanent animal power-ups.
const std::map<std::string, int, std::less<>> VIP_POINTS_BY_PRODUCT{
    {"com.fernwick.bubblegame.magic.magic15", 5},
    {"com.fernwick.bubblegame.magic.magic35", 22},
    {"com.fernwick.bubblegame.magic.magic95", 50},
    {"com.fernwick.bubblegame.magic.magic200", 90},
    {"com.fernwick.bubblegame.magic.magic450", 210},
    {"com.fernwick.bubblegame.magic.magic1200", 650},
    {"com.fernwick.bubblegame.magic.magic2600", 2000},
    {"com.fernwick.bubblegame.animalpowerup.sniperaim", 350},
    {"com.fernwick.bubblegame.animalpowerup.foresight", 175},
    {"com.fernwick.bubblegame.animalpowerup.undomove", 475},
    {"com.fernwick.bubblegame.animalpowerup.camerascreen", 625},
    {"com.fernwick.bubblegame.animalpowerup.extrabubbleswap", 625},
};

// Keeps one entry for each product, however often it is bought. Searching with the closing
// separator stops an id from matching a longer one that begins with it.
void rememberPurchase(const std::string& productId) {
    UserDefaults& defaults = UserDefaults::instance();
    const std::string bought = defaults.getString(PURCHASES_KEY);
    const std::string entry = productId + FIELD_SEPARATOR;
    if (bought.find(entry) != std::string::npos)
        return;
    defaults.setString(PURCHASES_KEY, bought + entry);
    defaults.flush();
}

} // namespace

int TestStore::vipPointsOf(const std::string& productId) {
    const auto product = VIP_POINTS_BY_PRODUCT.find(productId);
    return product == VIP_POINTS_BY_PRODUCT.end() ? 0 : product->second;
}

void TestStore::serve(Request request, const std::string& text) {
    // A request of another kind gets no answer from here.
    if (request == Request::BuyProduct)
        confirmPurchase(text);
    else if (request == Request::RestoreProducts && isFailing)
        answer(Answer::Restore, "", StoreResult::Failure);
    else if (request == Request::RestoreProducts)
        answer(Answer::Restore, UserDefaults::instance().getString(PURCHASES_KEY), StoreResult::Success);
}

void TestStore::confirmPurchase(const std::string& productId) {
    // The callback holds its own copy of the id but only a pointer to the store, so the store must
    // outlive the box.
    showMessageBox("Test Store", "Buy this item?\nThis is a test store: no money is charged.",
                   {"Buy", "Cancel"},
                   [this, productId](int button) { completePurchase(productId, button == BUY_BUTTON); });
}

// The failure flag is read at the press, so a change made while the box is open counts. A cancel
// wins over it.
void TestStore::completePurchase(const std::string& productId, bool isConfirmed) {
    if (!isConfirmed) {
        answer(Answer::Purchase, productId, StoreResult::Cancelled);
    } else if (isFailing) {
        answer(Answer::Purchase, productId, StoreResult::Failure);
    } else {
        rememberPurchase(productId);
        // Points are credited for each purchase, even of a product already remembered: buying the
        // 5-point pack twice gives 10 points and one entry.
        if (const int points = vipPointsOf(productId); points > 0)
            cloudsave::creditVipPoints(points);
        answer(Answer::Purchase, productId, StoreResult::Success);
    }
}

void TestStore::answer(Answer id, const std::string& text, StoreResult result) {
    outbox.answer(id, text, static_cast<int>(result));
}
