/*
 * Lets a club member claim coins and items, each behind its own timer. Every update compares the
 * stored claim times with the waits and shows either a claim button or a countdown. A press goes
 * through TakeClaim, which checks the timer again and restarts it before anything is handed out,
 * so a second press gets nothing. The coins then go through whichever screen is loaded, and the
 * items straight into the stored counts.
 */
#include "meta/club/SubscriptionRewardPopup.h"

#include "cardtable/GameCore.h"
#include "engine/scene/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/RewardAnimation.h"
#include "map/LevelSelection.h"
#include "meta/store/CoinShop.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/StoredCounts.h"
#include "profile/UserData.h"
#include "toolkit/ClockFormat.h"
#include "toolkit/CountdownHelper.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr int kCoinIcons = 20;

// Once the wait is over the remainder is clamped to 0, which shows the button and hides the
// countdown. An hour after a daily claim, 86400 - 3600 leaves 82800 seconds to count down.
void RefreshClaim(std::string_view key, int wait, Button& button, Object& countdown, Text& countdownText) {
    const int remaining = std::max(0, CountdownHelper::GetRemainingSeconds(key, wait));
    button.SetActive(remaining == 0);
    countdown.SetActive(remaining > 0);
    countdownText.SetText(ClockFormat::Padded(remaining));
}

// Starts the next wait, unless the last one is still running.
bool TakeClaim(std::string_view key, int wait) {
    if (CountdownHelper::GetRemainingSeconds(key, wait) > 0) return false;
    // The next wait runs from this moment and not from when the reward fell due, so a late claim
    // moves the later ones back.
    CountdownHelper::SetTimer(key);
    PlayButtonSound();
    SoundManager::instance->PlaySound(SoundManager::snd_purchaseCompleted);
    return true;
}

void Announce(RewardAnimation& label, int amount) {
    label.SetActive(true);
    label.AnimateReward("+" + std::to_string(amount));
}

}  // namespace

// Either lookup may find nothing; DailyClaimButtonPressed copes with both references being empty.
void SubscriptionRewardPopup::Show(Action updateCoins) {
    this->updateCoins = std::move(updateCoins);
    if (Object* map = Scene::Find("LevelSelection")) levelSelection = map->Find<LevelSelection>();
    if (Object* table = Scene::Find("GameCore")) gameCore = table->Find<GameCore>();
    SetActive(true);
    opening->Play();
    RefreshClaims();
}

void SubscriptionRewardPopup::Update() {
    RefreshClaims();
    if (GlobalStoreHandler::instance->BackRequested()) CloseButtonPressed();
}

void SubscriptionRewardPopup::RefreshClaims() {
    RefreshClaim(PlayerPrefsKeys::SubscriptionDailyLastClaimed, dailyClaimDuration, dailyClaimButton, dailyCountdown,
                 dailyContdownText);
    RefreshClaim(PlayerPrefsKeys::SubscriptionWeeklyLastClaimed, weeklyClaimDuration, weeklyCalaimButton,
                 weeklyCountdown, weeklyContdownText);
}

// The map is preferred, then the race; without either, the coins go directly to the profile. An
// open shop shows its own balance and is updated separately.
void SubscriptionRewardPopup::DailyClaimButtonPressed() {
    if (!TakeClaim(PlayerPrefsKeys::SubscriptionDailyLastClaimed, dailyClaimDuration)) return;
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    if (levelSelection) {
        levelSelection->AddCoins(kDailyCoins);
    } else if (gameCore) {
        gameCore->AddCoins(kDailyCoins, 0);
    } else {
        UserData::AddCoins(kDailyCoins, false);
    }
    UserData::SavePlayerProgress();
    if (CoinShop& shop = GlobalStoreHandler::instance->mainShop; shop.activeSelf()) shop.UpdateShopCoins();

    // The icons start two world units above the button. The point is turned into a canvas position
    // and then back into world space through this object, and all twenty start from it.
    const Vec3 aboveButton = dailyClaimButton->object().position() + Vec3{0, 2, 0};
    const Vec2 start = CoinShop::WorldToCanvasPosition(object(), Camera::main(), aboveButton);
    for (int i = 0; i < kCoinIcons; ++i) Instantiate(coinIcon, object(), object().LocalToWorld(WithZ(start)));
    RefreshClaims();
}

// Each label announces the same constant that was just added, so the amounts shown and given
// cannot drift apart.
void SubscriptionRewardPopup::WeeklyClaimButtonPressed() {
    if (!TakeClaim(PlayerPrefsKeys::SubscriptionWeeklyLastClaimed, weeklyClaimDuration)) return;
    AddToStoredCount(PlayerPrefsKeys::PurchasedRewinds, kWeeklyRewinds);
    AddToStoredCount(PlayerPrefsKeys::PurchasedMoreCards, kWeeklyMoreCards);
    UserData::AddWildCards(kWeeklyWildCards);
    UserData::AddSprints(kWeeklySprints);
    Announce(rewardAnimationRewind, kWeeklyRewinds);
    Announce(rewardAnimationPlus5, kWeeklyMoreCards);
    Announce(rewardAnimationHorseshoe, kWeeklyWildCards);
    Announce(rewardAnimationSprint, kWeeklySprints);
    RefreshClaims();
}

void SubscriptionRewardPopup::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

// Labels from a weekly claim may still be animating. They are stopped and switched off one by one,
// or they would show again the next time the popup opens.
void SubscriptionRewardPopup::Hide() {
    for (RewardAnimation& label :
         {rewardAnimationRewind, rewardAnimationPlus5, rewardAnimationHorseshoe, rewardAnimationSprint}) {
        QLTween::Stop(label.object(), false);
        label.SetActive(false);
    }
    SetActive(false);
}
