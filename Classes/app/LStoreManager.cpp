/*
 * Carries purchase and restore requests from the screens to the host, and hands the results back
 * to the one registered delegate. Every request and result is gated on that delegate, so a
 * purchase that arrives while none is set is neither saved nor credited here.
 */
#include "app/LStoreManager.h"

#include "app/AppShell.h"
#include "state/CSaveUtil.h"
#include "state/GameState.h"
#include "state/SaveArchive.h"

// The comparison matters when a newer screen has already registered: clearing without it would cut
// that screen off from its results.
LPurchaseDelegate::~LPurchaseDelegate() {
    if (LStoreManager::sharedInstance()->getDelegate() == this)
        LStoreManager::sharedInstance()->setDelegate(nullptr);
}

LStoreManager* LStoreManager::sharedInstance() {
    static LStoreManager store;
    return &store;
}

void LStoreManager::buyProduct(const std::string& productId) {
    if (delegate)
        AppShell::app->buyProduct(productId);
}

void LStoreManager::restore() {
    if (delegate)
        AppShell::app->restoreProducts();
}

// An id that is also a state key leaves early, with no flag written and no call to the delegate.
void LStoreManager::successfulPurchase(const std::string& productId) {
    // The product's flag is kept beside the state's own values, and must not take the place of one.
    if (!delegate || isStateKey(gameState(), productId))
        return;
    CSaveUtil::sharedInstance()->setBoolForKey(productId, true);
    CSaveUtil::sharedInstance()->flush();
    delegate->purchaseSuccessed(productId);
}

void LStoreManager::failedPurchase(const std::string& message) {
    if (delegate)
        delegate->purchaseFailed("", message);
}

void LStoreManager::cancelPurchase(const std::string& message) {
    if (delegate)
        delegate->purchaseCancel("", message);
}

void LStoreManager::successfulRestore(const std::vector<std::string>& productIds) {
    if (delegate)
        delegate->restoreSuccessed(productIds);
}

void LStoreManager::failedRestore(const std::string& message) {
    if (delegate)
        delegate->restoreFailed(message);
}
