#pragma once

#include "app/LPurchaseDelegate.h"

#include <string>
#include <vector>

/// The relay between the screens and the host's store. It forwards requests, records a successful purchase
/// and passes every result to one delegate, the newest screen. Without a delegate it does nothing.
class LStoreManager {
public:
    static LStoreManager* sharedInstance();

    void setDelegate(LPurchaseDelegate* newDelegate) { delegate = newDelegate; }
    LPurchaseDelegate* getDelegate() const { return delegate; }

    void buyProduct(const std::string& productId);
    void restore();

    /// Saves the product's flag at once, before the delegate credits it.
    void successfulPurchase(const std::string& productId);
    /// The store's text is passed on as the message; the delegate's product id is empty.
    void failedPurchase(const std::string& message);
    void cancelPurchase(const std::string& message);
    void successfulRestore(const std::vector<std::string>& productIds);
    void failedRestore(const std::string& message);

private:
    LPurchaseDelegate* delegate = nullptr;
};
