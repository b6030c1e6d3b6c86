#include "services/TestStore.h"

#include "engine/io/UserDefaults.h"
#include "engine/ui/MessageBox.h"

using namespace engine;

namespace {

/// Every product bought, each followed by the field separator.
constexpr char PURCHASES_KEY[] = "services.purchases";
constexpr int BUY_BUTTON = 0;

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

void TestStore::serve(Request request, const std::string& text) {
    if (request == Request::BuyProduct)
        confirmPurchase(text);
    else if (request == Request::RestoreProducts && isFailing)
        answer(Answer::Restore, "", StoreResult::Failure);
    else if (request == Request::RestoreProducts)
        answer(Answer::Restore, UserDefaults::instance().getString(PURCHASES_KEY), StoreResult::Success);
}

void TestStore::confirmPurchase(const std::string& productId) {
    showMessageBox("Test Store", "Buy this item?\nThis is a test store: no money is charged.",
                   {"Buy", "Cancel"},
                   [this, productId](int button) { completePurchase(productId, button == BUY_BUTTON); });
}

void TestStore::completePurchase(const std::string& productId, bool isConfirmed) {
    if (!isConfirmed) {
        answer(Answer::Purchase, productId, StoreResult::Cancelled);
    } else if (isFailing) {
        answer(Answer::Purchase, productId, StoreResult::Failure);
    } else {
        rememberPurchase(productId);
        answer(Answer::Purchase, productId, StoreResult::Success);
    }
}

void TestStore::answer(Answer id, const std::string& text, StoreResult result) {
    outbox.answer(id, text, static_cast<int>(result));
}
