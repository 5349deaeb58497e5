/*
 * Carries a purchase from the press of a buy button to the coins that fly into the counter.
 * BuyButtonPressed turns the button's id into a product and passes it to the store router, which
 * reports back through OnProductPurchased or RewardItems. Both lead to ShowPurchasedCoins, which
 * waits some frames and then displays what was credited. The remaining methods update the counter,
 * play sounds and refresh the screen behind.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "engine/settings/Settings.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "gamescreen/CoinCounter.h"
#include "meta/store/CoinFlight.h"
#include "meta/store/CoinShop.h"
#include "meta/store/GlobalStoreHandler.h"
#include "meta/store/PriceLabels.h"
#include "meta/store/PurchaseHandlerEngine.h"
#include "platform/Store.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// The position is the button's id: 0 is coins1, 12 is removeAds and 17 is sprints1. Moving an
// entry changes what existing buttons buy.
constexpr std::array<std::string_view, 23> kProductsByButton{
    "coins1",      "coins2",     "coins3",     "coins4",     "coins5",    "coins6",    "wildcards1", "wildcards2",
    "wildcards3",  "wildcards4", "wildcards5", "wildcards6", "removeAds", "promoPack", "superPack",  "megaPack",
    "winnersPack", "sprints1",   "sprints2",   "sprints3",   "sprints4",  "sprints5",  "sprints6"};

// Ties a product to the number of icons that fly, which is not the amount paid, and to the button
// they start from. The list of buttons is a pointer to member, so the table can be constant and is
// applied to the shop when shown.
struct CoinDisplay {
    std::string_view product;
    int icons;
    std::vector<Ref<Object>> CoinShop::*buttons;
    int button;
};
constexpr std::array<CoinDisplay, 10> kCoinDisplays{{
    {"coins1", 50, &CoinShop::coinsBuyButtons, 0},
    {"coins2", 70, &CoinShop::coinsBuyButtons, 1},
    {"coins3", 90, &CoinShop::coinsBuyButtons, 2},
    {"coins4", 140, &CoinShop::coinsBuyButtons, 3},
    {"coins5", 180, &CoinShop::coinsBuyButtons, 4},
    {"coins6", 230, &CoinShop::coinsBuyButtons, 5},
    {"promoPack", 50, &CoinShop::packsBuyButtons, 0},
    {"superPack", 120, &CoinShop::packsBuyButtons, 1},
    {"megaPack", 160, &CoinShop::packsBuyButtons, 2},
    {"winnersPack", 220, &CoinShop::packsBuyButtons, 3},
}};

constexpr float kCountDelay = 0.8f, kCountSeconds = 1;

// Rounds an amount to one of four shower sizes: 2 gives 2 clanks, 3 gives 5, 6 gives 8 and 13
// gives 13.
int ClanksFor(int amount) {
    if (amount <= 2) return 2;
    if (amount <= 5) return 5;
    return amount <= 12 ? 8 : 13;
}

}  // namespace

std::string_view CoinShop::ProductOfButton(int id) {
    return id >= 0 && id < int(kProductsByButton.size()) ? kProductsByButton.at(id) : std::string_view();
}

void CoinShop::RefreshBuyButtons() {
    for (Object& button : allShopBuyButtons) button.Get<Button>().SetInteractable(GlobalStoreHandler::CanPurchase());
}

void CoinShop::BuyButtonPressed(int id) {
    PlayButtonSound();
    const std::string_view product = ProductOfButton(id);
    if (product.empty()) return;
    // Remembered because the store's event may arrive without a product.
    purchaseFallbackID = product;
    GlobalStoreHandler::instance->Purchase(purchaseFallbackID);
}

void CoinShop::OnProductPurchased(const platform::StoreEvent& event) {
    // The remembered id is taken only when the event names no product, and is emptied so that it
    // cannot serve a second event.
    const std::string id = event.product ? event.product->id : std::exchange(purchaseFallbackID, {});
    if (!engine::Contains(id, "sub")) Settings::SetInt(PlayerPrefsKeys::HasMadePurchase, 1);
    removeAdsPanel->SetActive(false);
    Object& lastOffer = initialOfferElements.at(3);
    lastOffer.SetActive(true);
    // Places offer 3 right behind offer 2, wherever that stands now.
    lastOffer.SetSiblingIndex(initialOfferElements.at(2)->siblingIndex() + 1);
    shopInfo->CheckVisiblity();
    RewardItems(id);
}

void CoinShop::RewardItems(const std::string& id) {
    // A closed shop displays nothing; this method does not credit the items.
    if (activeSelf()) coinDisplay = StartSequence(ShowPurchasedCoins(id));
}

// The id is taken by value because the sequence goes on after the caller's string may be gone.
Sequence CoinShop::ShowPurchasedCoins(std::string id) {
    for (int frame = 0; frame < kFramesUntilCredited; ++frame) co_await NextFrame();
    const auto display = std::ranges::find(kCoinDisplays, id, &CoinDisplay::product);
    if (display != kCoinDisplays.end()) {
        // Each product in kCoinDisplays also needs a reward here, since its coins are read
        // straight from the result.
        AddCoins(PurchaseHandlerEngine::FindReward(id)->coins);
        CreateCoins(display->icons, (this->*display->buttons).at(display->button));
    } else {
        // No coins to show, but the player should hear that it worked and see the items when back in the race.
        SoundManager::instance->PlaySound(SoundManager::snd_purchaseCompleted);
        // Sets the counter to the balance without counting up.
        UpdateShopCoins();
    }
    HideLoadingScreen();
}

void CoinShop::CreateCoins(int coinIconAmount, Object& startGO) {
    CoinFlight{CoinTemplate, Canvas, "CoinTargetPositionShop"}.Launch(*this, coinIconAmount, startGO);
}

void CoinShop::AddCoins(int amount) {
    SoundManager::instance->PlaySound(SoundManager::snd_purchaseCompleted);
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    coinCounter->AddCoins(amount, kCountDelay, kCountSeconds, true);
    UserData::SavePlayerProgress();
    RefreshScreenBehind();
}

void CoinShop::RemoveCoins(int amount) {
    coinCounter->RemoveCoins(amount);
}

void CoinShop::AddSpecialItem(int amount) {
    SoundManager::instance->PlaySound(SoundManager::snd_purchaseCompleted);
    UserData::SavePlayerProgress();
    RefreshScreenBehind();
    const Shower shower = ShowerFor(amount);
    // The volume depends on the number of clanks, since many copies overlap within a second or
    // less.
    const float volume = SoundManager::VolumeOfEachCopy(shower.clanks);
    for (int i = 0; i < shower.clanks; ++i) {
        AudioSource* clank = SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_horseshoe2,
                                                                        Random::Range(0.f, shower.seconds));
        // There may be no source to adjust.
        if (clank) SoundManager::instance->ChangeVolumeSound(*clank, volume);
    }
}

CoinShop::Shower CoinShop::ShowerFor(int amount) {
    const int clanks = ClanksFor(amount);
    // An amount of 4 gives 5 clanks within half a second, an amount of 10 gives 8 within a full
    // one.
    return {clanks, clanks >= 8 ? 1.f : 0.5f};
}

void CoinShop::UpdateShopCoins() {
    coinCounter->SetCoinAmount(UserData::coins);
    RefreshScreenBehind();
}

void CoinShop::UpdateShopCoinsCountingUp(int coins) {
    coinCounter->AddCoins(coins, kCountDelay, kCountSeconds, false);
    RefreshScreenBehind();
}

void CoinShop::UpdateShopWildcards() {
    // The same counter shows the wildcards here in place of the coins.
    coinCounter->SetCoinAmount(UserData::GetNumberOfWildCards());
    RefreshScreenBehind();
}
