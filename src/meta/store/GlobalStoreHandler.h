#pragma once

#include <string>

#include "engine/Names.h"

namespace platform {
struct StoreEvent;
}
class CoinShop;
class PackPopup;
class StoreScreen;
class Subscription;
class SubscriptionPromoPopup;
class SubscriptionRewardPopup;

// The store router: holds every store screen and the busy overlay, opens them for the rest of the game, and hands the
// store's events to the one that is open. The first one stays for the whole run.
class GlobalStoreHandler : public engine::Component {
public:
    static inline Ref<GlobalStoreHandler> instance;

    Ref<CoinShop> mainShop;
    Ref<PackPopup> starterPackPopup, holidayPackPopup, weekendPackPopup;
    Ref<Subscription> subscriptionPopup;
    Ref<SubscriptionRewardPopup> subscriptionRewardPopup;
    Ref<SubscriptionPromoPopup> subscriptionPromoPopup;
    Ref<Object> loader;

    void ShowMainShop(Action updateCoins, bool opendedFromOverlay, bool showHorseshoeSection, bool showSprintSection);
    void ShowStarterPackPopup(Action updateCoins);
    void ShowHolidayPackPopup(Action updateCoins);
    void ShowWeekendPackPopup(Action updateCoins);
    void ShowSubscriptionPopup();
    void ShowPromotedSubscriptionPopup();
    void ShowSubscriptionPromoPopup();
    void ShowSubscriptionRewardsPopup();
    // Opens the screen that can show the result of buying this product.
    void ShowShopIfNeeded(const std::string& id);
    // Whether a store screen or the busy overlay covers the scene.
    bool IsAnyScreenOpen() const;
    void HideAllScreens();

    void ShowLoader();
    void HideLoader();
    // Whether the back key is held and may close a store screen, which it may not under the busy overlay.
    bool BackRequested() const;

    // Whether the store is ready and the device online.
    static bool CanPurchase();
    // Shows the busy overlay and hands the product to the store.
    void Purchase(const std::string& id);
    // The store's last word on every purchase, however it ended.
    void EndPurchase();
    void RewardItems(const std::string& id);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    StoreScreen* OpenScreen() const;
    void PrepareForResult(const platform::StoreEvent& event);

    void OnStoreReady();
    void OnStartUpFailed(const platform::StoreEvent& event);
    void OnPurchased(const platform::StoreEvent& event);
    void OnGrant(const std::string& id);
    void OnDeferred(const platform::StoreEvent& event);
    void OnFailed(const platform::StoreEvent& event);
};
