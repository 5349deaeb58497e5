// The map's fixed buttons.

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitebridge/KTB.h"
#include "map/HallOfFamePopup.h"
#include "map/LevelImageSwitcher.h"
#include "map/LevelSelection.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/options/OptionsPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "platform/GameServices.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/CountdownHelper.h"
#include "toolkit/sound/SoundManager.h"

namespace {
// The club button starts to glow a little before a reward can be claimed.
constexpr int kClubDailySeconds = 86000, kClubWeeklySeconds = 602000;
}  // namespace

// Half a second of blocked touches covers the opening, so a quick second tap does not land on the
// map. CoinRefresher hands the store a callback bound to UpdateCoins, which sets the counter again
// from UserData.
void LevelSelection::ShowShop(bool showHorseshoeSection) {
    BlockTouches(0.5f);
    GlobalStoreHandler::instance->ShowMainShop(CoinRefresher(), false, showHorseshoeSection, false);
}

Action LevelSelection::CoinRefresher() {
    return Bind(this, &LevelSelection::UpdateCoins);
}

void LevelSelection::OpenCoinShop(bool showLoadingScreen) {
    ShowShop(false);
    if (showLoadingScreen) GlobalStoreHandler::instance->ShowLoader();
}

void LevelSelection::CoinShopButtonPressed() {
    PlayButtonSound();
    ShowShop(false);
}

void LevelSelection::HorseshoeShopButtonPressed() {
    PlayButtonSound();
    ShowShop(true);
}

void LevelSelection::ClaimGiftButtonPressed() {
    CoinShopButtonPressed();
}

void LevelSelection::MenuButtonPressed() {
    PlayButtonSound();
    optionsPopup->Show();
}

// Signed-in players go straight to the hall of fame. Others go through a login first, and
// PlayerLoggedIn opens the same popup once that login calls back, so the tap need not be repeated.
void LevelSelection::AchievementsButtonPressed() {
    PlayButtonSound();
    if (platform::gameServices().isSignedIn()) {
        hallOfFamePopup->Show();
    } else {
        KTB::achievements->Login(Bind(this, &LevelSelection::PlayerLoggedIn));
    }
}

void LevelSelection::PlayerLoggedIn() {
    hallOfFamePopup->Show();
}

void LevelSelection::DailyRewardButtonPressed() {
    PlayButtonSound();
    ShowDailyRewardPopup();
}

void LevelSelection::ShowDailyRewardPopup() {
    // The player may have been quicker than the automatic opening.
    if (!loginRewardPopup->activeSelf()) loginRewardPopup->Show(CoinRefresher());
}

void LevelSelection::PlayerLeveledUp() {
    playerIconLeft->UpdateImage();
    playerIconRight->UpdateImage();
}

// The tutorial's pointers go first, as the player has now done what they ask for;
// HideJockeyClubTutorial does no harm when nothing is showing.
void LevelSelection::SubscriptionButtonPressed() {
    HideJockeyClubTutorial();
    PlayButtonSound();
    GlobalStoreHandler::instance->ShowSubscriptionRewardsPopup();
}

// One finished countdown is enough, daily or weekly. A daily reward claimed 85000 seconds ago has
// 1000 of its 86000 left and does not count; at 86000 seconds nothing remains and the button may
// glow, even with days to go on the weekly one.
bool LevelSelection::JockeyClubClaimable() {
    return CountdownHelper::GetRemainingSeconds(PlayerPrefsKeys::SubscriptionDailyLastClaimed, kClubDailySeconds) <=
               0 ||
           CountdownHelper::GetRemainingSeconds(PlayerPrefsKeys::SubscriptionWeeklyLastClaimed, kClubWeeklySeconds) <=
               0;
}

// The claim state is read once, so sprite, sunburst and label agree even if a countdown runs out
// in between.
void LevelSelection::RefreshClubButton() {
    const bool claimable = JockeyClubClaimable();
    clubButton->sprite = claimable ? clubButtonGlowSprite : clubButtonNormalSprite;
    clubButtonSunburst->SetActive(claimable);
    clubButtonText->SetText(engine::Translate(claimable ? "club_text_claimRewards" : "club_text_clubRewards"));
}
