#pragma once

#include <string>
#include <vector>

/// Receives the store's results from `LStoreManager`. A delegate that is destroyed while registered
/// unregisters itself, so no late answer reaches a screen that is gone.
class LPurchaseDelegate {
public:
    virtual void purchaseSuccessed(const std::string& /*productId*/) {}
    virtual void purchaseFailed(const std::string& /*productId*/, const std::string& /*message*/) {}
    virtual void purchaseCancel(const std::string& /*productId*/, const std::string& /*message*/) {}
    virtual void restoreSuccessed(const std::vector<std::string>& /*productIds*/) {}
    virtual void restoreFailed(const std::string& /*message*/) {}

protected:
    ~LPurchaseDelegate();
};
