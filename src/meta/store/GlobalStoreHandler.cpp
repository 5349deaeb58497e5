/*
 * Opens the store's screens and passes the store's events to the one that is open. Purchase raises
 * the loader and hands over to the store; the answer comes back as an event, for which
 * PrepareForResult opens a fitting screen if needed and lowers the loader before OpenScreen picks
 * the receiver. Crediting runs apart from this in OnGrant, which needs no open screen. An event
 * that finds no screen open is dropped.
 */
#include "meta/store/GlobalStoreHandler.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "meta/club/Subscription.h"
#include "meta/club/SubscriptionPromoPopup.h"
#include "meta/club/SubscriptionRewardPopup.h"
#include "meta/store/CoinShop.h"
#include "meta/store/PackPopup.h"
#include "meta/store/PurchaseHandlerEngine.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/CountdownHelper.h"
#include "toolkit/FirstInstance.h"

namespace {

bool IsFireOS() {
    return CurrentPlatform::instance().platform == CurrentPlatform::FIREOS;
}

}  // namespace

void GlobalStoreHandler::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void GlobalStoreHandler::OnEnable() {
    // Only the first instance listens; a second one would handle each purchase twice.
    if (instance != this) return;
    platform::Store& store = platform::store();
    store.onReady.Add(this, &GlobalStoreHandler::OnStoreReady);
    store.onStartUpFailed.Add(this, &GlobalStoreHandler::OnStartUpFailed);
    store.onPurchased.Add(this, &GlobalStoreHandler::OnPurchased);
    store.onDeferred.Add(this, &GlobalStoreHandler::OnDeferred);
    store.onFailed.Add(this, &GlobalStoreHandler::OnFailed);
    store.onGrant.Add(this, &GlobalStoreHandler::OnGrant);
    store.onPurchaseEnded.Add(this, &GlobalStoreHandler::EndPurchase);
    // Started after the handlers are added, so that no early event is missed.
    store.Start();
}

void GlobalStoreHandler::OnDisable() {
    platform::Store& store = platform::store();
    store.onReady.Remove(this, &GlobalStoreHandler::OnStoreReady);
    store.onStartUpFailed.Remove(this, &GlobalStoreHandler::OnStartUpFailed);
    store.onPurchased.Remove(this, &GlobalStoreHandler::OnPurchased);
    store.onDeferred.Remove(this, &GlobalStoreHandler::OnDeferred);
    store.onFailed.Remove(this, &GlobalStoreHandler::OnFailed);
    store.onGrant.Remove(this, &GlobalStoreHandler::OnGrant);
    store.onPurchaseEnded.Remove(this, &GlobalStoreHandler::EndPurchase);
}

void GlobalStoreHandler::ShowMainShop(Action updateCoins, bool opendedFromOverlay, bool showHorseshoeSection,
                                      bool showSprintSection) {
    mainShop->Show(std::move(updateCoins), opendedFromOverlay, showHorseshoeSection, showSprintSection);
}

void GlobalStoreHandler::ShowStarterPackPopup(Action updateCoins) {
    starterPackPopup->Show(PlayerPrefsKeys::StarterBundleStartTime, LevelSelection::starterBundleActiveTime,
                           std::move(updateCoins));
}

void GlobalStoreHandler::ShowHolidayPackPopup(Action updateCoins) {
    const auto key = PlayerPrefsKeys::HolidayBundleStartTime;
    Log::Info(fmt::format("CURRENT TIME = {} holidayBundleStartTime= {}",
                          CountdownHelper::GetCurrentTime().ToUSString(),
                          LevelSelection::holidayBundleStartTime.ToUSString()));
    Log::Info(fmt::format("REMAINING SECONDS = {}",
                          CountdownHelper::GetRemainingSeconds(key, LevelSelection::holidayBundleActiveTime)));
    Log::Info(fmt::format("ACTIVE MODULE = {}", UserData::currActiveModule));
    holidayPackPopup->Show(key, LevelSelection::holidayBundleActiveTime, std::move(updateCoins));
}

void GlobalStoreHandler::ShowWeekendPackPopup(Action updateCoins) {
    weekendPackPopup->Show(PlayerPrefsKeys::WeekendBundleStartTime, LevelSelection::weekendBundleActiveTime,
                           std::move(updateCoins));
}

void GlobalStoreHandler::ShowSubscriptionPopup() {
    // The promo popup gives way to the subscription popup here, whereas
    // ShowPromotedSubscriptionPopup leaves it as it is.
    subscriptionPromoPopup->Hide();
    subscriptionPopup->Show();
}

void GlobalStoreHandler::ShowPromotedSubscriptionPopup() {
    subscriptionPopup->Show();
}

void GlobalStoreHandler::ShowSubscriptionPromoPopup() {
    subscriptionPromoPopup->Show();
}

void GlobalStoreHandler::ShowSubscriptionRewardsPopup() {
    subscriptionRewardPopup->Show(nullptr);
}

// Picks the screen by product: weekendPack opens its own popup, coins3 and unknown ids open the
// shop, and the three subscriptions open nothing. The callbacks are empty because no screen asked
// for this opening; the shop then refreshes the coins itself when it closes. It needs no check for
// being open, since its Show ignores a second call.
void GlobalStoreHandler::ShowShopIfNeeded(const std::string& id) {
    if (id == "starterPack") {
        if (!starterPackPopup->activeSelf()) ShowStarterPackPopup(nullptr);
    } else if (id == "holidayPack") {
        if (!holidayPackPopup->activeSelf()) ShowHolidayPackPopup(nullptr);
    } else if (id == "weekendPack") {
        if (!weekendPackPopup->activeSelf()) ShowWeekendPackPopup(nullptr);
    } else if (id != Subscription::weeklyID && id != Subscription::monthlyID && id != Subscription::yearlyID) {
        ShowMainShop(nullptr, false, false, false);
    }
}

bool GlobalStoreHandler::IsAnyScreenOpen() const {
    return OpenScreen() || subscriptionPopup->activeSelf() || subscriptionRewardPopup->activeSelf() ||
           subscriptionPromoPopup->activeSelf() || loader->activeSelf();
}

// The loader is not touched, so IsAnyScreenOpen can still be true afterwards.
void GlobalStoreHandler::HideAllScreens() {
    for (PackPopup& pack : {starterPackPopup, holidayPackPopup, weekendPackPopup}) pack.Hide();
    subscriptionPopup->SetActive(false);
    subscriptionRewardPopup->Hide();
    subscriptionPromoPopup->Hide();
    mainShop->Hide();
}

void GlobalStoreHandler::ShowLoader() {
    loader->SetActive(true);
}

void GlobalStoreHandler::HideLoader() {
    loader->SetActive(false);
}

bool GlobalStoreHandler::BackRequested() const {
    // Back does nothing while the loader is up, so a screen cannot be closed that way in the
    // middle of a purchase.
    return Input::backHeld() && !loader->activeSelf();
}

bool GlobalStoreHandler::CanPurchase() {
    return platform::store().isReady() && platform::device().isOnline();
}

void GlobalStoreHandler::Purchase(const std::string& id) {
    // Raised before the store is called, because an answer that came at once would lower it first
    // and leave it standing.
    ShowLoader();
    platform::store().Purchase(id);
}

// Can run more than once for one purchase, as it only hides things and refreshes the panel. On
// Fire OS it also takes away the promo popup and updates an open shop's club panel; other
// platforms stop after the loader.
void GlobalStoreHandler::EndPurchase() {
    HideLoader();
    if (!IsFireOS()) return;
    subscriptionPromoPopup->Hide();
    if (mainShop->activeSelf()) mainShop->UpdateSubscriptionPanel();
}

void GlobalStoreHandler::RewardItems(const std::string& id) {
    // A subscription opens no screen, so its reward goes to a screen that is already open, or to
    // none.
    ShowShopIfNeeded(id);
    HideLoader();
    Log::Info("REQRD ITEM GLOBELSTOREHANDLER");
    if (StoreScreen* screen = OpenScreen()) screen->RewardItems(id);
}

StoreScreen* GlobalStoreHandler::OpenScreen() const {
    // The order decides who receives an event when several are open: with the shop and the starter
    // pack popup both active, the shop gets it. The subscription popups are not store screens and
    // never receive one from here.
    const Ref<StoreScreen> routingOrder[]{mainShop, starterPackPopup, holidayPackPopup, weekendPackPopup};
    for (StoreScreen& screen : routingOrder) {
        if (screen.activeSelf()) return &screen;
    }
    return nullptr;
}

void GlobalStoreHandler::PrepareForResult(const platform::StoreEvent& event) {
    // Without a product there is no telling which screen fits, so none is opened, but the loader
    // is still lowered.
    if (event.product) ShowShopIfNeeded(event.product->id);
    HideLoader();
}

void GlobalStoreHandler::OnStoreReady() {
    // Lets an open screen react to a connection that was made after it was shown.
    if (StoreScreen* screen = OpenScreen()) screen->StoreConnectionInitialised();
}

void GlobalStoreHandler::OnStartUpFailed(const platform::StoreEvent& event) {
    if (StoreScreen* screen = OpenScreen()) screen->OnInitialisedFailed(event);
}

void GlobalStoreHandler::OnPurchased(const platform::StoreEvent& event) {
    // Has to come before OpenScreen, so that a purchase finished with all screens closed still
    // finds one to display it.
    PrepareForResult(event);
    if (StoreScreen* screen = OpenScreen()) screen->OnProductPurchased(event);
}

// Credits the items whether or not a screen is open; displaying them is left to OnPurchased and
// RewardItems.
void GlobalStoreHandler::OnGrant(const std::string& id) {
    PurchaseHandlerEngine::RewardItems(id);
    // The button of a timed pack leaves the map as soon as the pack is bought.
    if (LevelSelection::instance) LevelSelection::instance->CheckBundleAvailability();
}

void GlobalStoreHandler::OnDeferred(const platform::StoreEvent& event) {
    PrepareForResult(event);
    if (StoreScreen* screen = OpenScreen()) screen->OnPurchaseDeferred(event);
}

void GlobalStoreHandler::OnFailed(const platform::StoreEvent& event) {
    // Unlike a purchase or a deferral, a failure opens no screen and is reported only to one that
    // is already open. The loader is lowered by EndPurchase, which listens to the store's own end
    // event.
    if (StoreScreen* screen = OpenScreen()) screen->OnProductPurchasedFailed(event);
}
