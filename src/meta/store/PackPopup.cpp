/*
 * Runs the offer of one timed pack from opening to reward. Show stores the offer's key and length,
 * which Update turns into a countdown each frame. The buy button passes the product to the router,
 * whose events come back through the StoreScreen overrides. A purchase hides both buttons and
 * starts the coin animation next to a timer that closes the popup; the animation itself credits
 * nothing.
 */
#include "meta/store/PackPopup.h"

#include <algorithm>

#include "engine/settings/Settings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "map/LevelSelection.h"
#include "meta/ScreenBehind.h"
#include "meta/store/GlobalStoreHandler.h"
#include "meta/store/PurchaseHandlerEngine.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/ClockFormat.h"
#include "toolkit/CountdownHelper.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr float kCloseDelay = 1;

// Gives the number of flying coins, not the coins granted: "starterPack" shows 25 icons for its
// 5000 coins. Zero, for any other id, means no animation.
int CoinIconsFor(std::string_view id) {
    constexpr std::pair<std::string_view, int> kIcons[]{{"starterPack", 25}, {"holidayPack", 60}, {"weekendPack", 30}};
    for (const auto& [pack, icons] : kIcons) {
        if (pack == id) return icons;
    }
    return 0;
}

}  // namespace

void PackPopup::Show(std::string_view playerPrefKey, int durationSeconds, Action updateCoins) {
    if (Object* map = Scene::Find("LevelSelection")) levelSelection = map->Find<LevelSelection>();
    this->playerPrefKey = playerPrefKey;
    this->durationSeconds = durationSeconds;
    this->updateCoins = std::move(updateCoins);
    buyButton->SetActive(true);
    closeButton->SetActive(true);
    SetActive(true);
    opening->Play();
    RefreshBuyButtons();
    // Called at once so that the popup does not open with the text of an earlier showing.
    Update();
}

void PackPopup::Update() {
    // A negative remainder is shown as zero; the popup stays open when the time runs out.
    countdownText->SetText(
        ClockFormat::Padded(std::max(0, CountdownHelper::GetRemainingSeconds(playerPrefKey, durationSeconds))));
}

void PackPopup::LateUpdate() {
    // After a purchase the close button is hidden, so the back key cannot cut the reward animation
    // short either.
    if (GlobalStoreHandler::instance->BackRequested() && closeButton->activeSelf()) CloseButtonPressed();
}

void PackPopup::Hide() {
    SetActive(false);
}

void PackPopup::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

void PackPopup::RefreshBuyButtons() {
    buyButton->SetInteractable(GlobalStoreHandler::CanPurchase());
}

void PackPopup::BuyButtonPressed() {
    PlayButtonSound();
    GlobalStoreHandler::instance->Purchase(storeItemID);
}

void PackPopup::OnProductPurchased(const platform::StoreEvent&) {
    Settings::SetInt(PlayerPrefsKeys::HasMadePurchase, 1);
    buyButton->SetActive(false);
    closeButton->SetActive(false);
    RewardItems(storeItemID);
}

void PackPopup::RewardItems(const std::string& id) {
    StartSequence(ShowPurchasedCoins(id));
    After(kCloseDelay, [this] { Hide(); });
}

// The id is taken by value because the sequence goes on after its caller has returned.
Sequence PackPopup::ShowPurchasedCoins(std::string id) {
    for (int frame = 0; frame < kFramesUntilCredited; ++frame) co_await NextFrame();
    SoundManager::instance->PlaySound(SoundManager::snd_purchaseCompleted);
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    if (const int icons = CoinIconsFor(id); levelSelection && icons > 0) {
        // The reward needs no null check here: each id with icons also has a row in the reward
        // table.
        levelSelection->AddCoinsToCoinCounter(PurchaseHandlerEngine::FindReward(id)->coins);
        levelSelection->CreateCoins(icons, buyButton->object().position());
    } else {
        RefreshCoinsOnScreen();
    }
    HideLoadingScreen();
}
