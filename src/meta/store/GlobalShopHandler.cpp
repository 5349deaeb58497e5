/*
 * Subscribes at creation to the store's outside purchase events and forwards each to
 * GlobalStoreHandler. A beginning purchase opens the fitting screen and raises the loader; success
 * and end both lower it through EndPurchase.
 */
#include "meta/store/GlobalShopHandler.h"

#include "meta/store/GlobalStoreHandler.h"
#include "platform/Store.h"

void GlobalShopHandler::OnCreate() {
    // Keeps the object, and with it the subscriptions below, alive when the scene changes.
    object().KeepAcrossScenes();
    platform::Store& store = platform::store();
    store.onOutsidePurchaseBegan.Add(this, &GlobalShopHandler::StartPurchaseFromiOS);
    store.onOutsidePurchaseSucceeded.Add(this, &GlobalShopHandler::ShowPurchaseSuccess);
    store.onOutsidePurchaseEnded.Add(this, &GlobalShopHandler::EndPurchaseFromiOS);
    store.onPlansRequested.Add(this, &GlobalShopHandler::ShowSubscriptionPanel);
}

void GlobalShopHandler::StartPurchaseFromiOS(const std::string& itemID) {
    Log::Info("StartPurchaseFromiOS: " + itemID);
    GlobalStoreHandler::instance->ShowShopIfNeeded(itemID);
    GlobalStoreHandler::instance->ShowLoader();
}

void GlobalShopHandler::EndPurchaseFromiOS(const std::string&) {
    Log::Info("EndPurchaseFromiOS");
    GlobalStoreHandler::instance->EndPurchase();
}

void GlobalShopHandler::ShowPurchaseSuccess(const std::string& itemID) {
    Log::Info("ShowPurchaseSuccess: " + itemID);
    // Asked again because the screen may have been closed since the purchase began; one that is
    // already open is left as it is.
    GlobalStoreHandler::instance->ShowShopIfNeeded(itemID);
    GlobalStoreHandler::instance->EndPurchase();
}

void GlobalShopHandler::ShowSubscriptionPanel(const std::string&) {
    Log::Info("ShowSubscriptionPanel");
    GlobalStoreHandler::instance->ShowPromotedSubscriptionPopup();
}
