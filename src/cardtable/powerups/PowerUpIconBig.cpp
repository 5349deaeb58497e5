/*
 * Runs one slot of the silver horseshoe overlay: its held or empty look, its buy menu and its
 * offer of a video in place of coins. A purchase or a watched video adds the horseshoe to the
 * profile and then closes the menu through the panel, which calls Init on its slots again, so the
 * profile has to change first. Ad events reach each enabled slot, and waitingForVideoFinish marks
 * the one that asked for the video. The purchase count sets the next price and is not reset by
 * Init.
 */
#include "cardtable/powerups/PowerUpIconBig.h"

#include <algorithm>

#include "cardtable/powerups/PowerUpPanel.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/PowerupUse.h"
#include "kitebridge/KTB.h"
#include "platform/Device.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/AdBreak.h"
#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using Events = AnalyticsHandlerAdjust;

// Of eight values, at least four must be missing: a player who holds five lacks three and gets no
// offer.
constexpr int kFewestEmptyValuesForVideo = 4;
constexpr float kVideoOfferHeight = 126;
constexpr float kLateRewardSeconds = 3;

}  // namespace

void PowerUpIconBig::OnEnable() {
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Add(this, &PowerUpIconBig::VideoOpened);
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Add(this, &PowerUpIconBig::VideoFinished);
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Add(this, &PowerUpIconBig::VideoAborted);
}

void PowerUpIconBig::OnDisable() {
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Remove(this, &PowerUpIconBig::VideoOpened);
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Remove(this, &PowerUpIconBig::VideoFinished);
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Remove(this, &PowerUpIconBig::VideoAborted);
    waitingForVideoFinish = false;
    // A slide cut short would leave the slot off its place, and the next MoveIn would save that as
    // the resting position.
    QLTween::Stop(object(), false);
    if (startPos.x != 0 && startPos.y != 0) object().SetPosition(startPos);
}

void PowerUpIconBig::Init(bool isActive, bool isTutorial) {
    gameUI = GameUI::InScene();
    this->isActive = isActive;
    this->isTutorial = isTutorial;
    ColorTool::SetAlpha(object(), 1);
    // HideBuyMenu returns early when the menu counts as closed. Setting the flag first forces a
    // full reset of the menu, the heading and the look.
    buyMenuIsShowing = true;
    HideBuyMenu();
    if (PowerupID != 0) priceText->SetText(engine::FormatNumber(GetPrice()));

    const int chosen = powerupPanel->powerupSelectedForTutorial;
    // In the tutorial a slot is offered while nothing is chosen (-1) or when it is the chosen one,
    // and then only if its value is among the possible power-ups.
    const bool offered = isTutorial && (chosen == -1 || chosen == PowerupID) &&
                         std::ranges::count(gameUI->CheckPossiblePowerups(), PowerupID) > 0;
    if (offered) {
        ShowTutorialArrow();
    } else {
        HideTutorialArrow();
    }
    // Has to come after HideBuyMenu, which enables the button whatever the tutorial allows.
    SetInteractable(offered || !isTutorial);
}

// The price steps up with the purchases made so far: none gives the first-use price, one the
// second, and two or more stay at the third.
int PowerUpIconBig::GetPrice() const {
    const int band = PowerupUse::PriceBand();
    switch (numberOfPurchases) {
        case 0: return CoinAmounts::silverHS1stUse.at(band);
        case 1: return CoinAmounts::silverHS2ndUse.at(band);
        default: return CoinAmounts::silverHS3rdUse.at(band);
    }
}

void PowerUpIconBig::SetInteractable(bool interactable) {
    object().Get<Button>().SetInteractable(interactable);
}

void PowerUpIconBig::ShowLook(bool held) {
    activeIcon->SetActive(held);
    inactiveIcon->SetActive(!held);
}

void PowerUpIconBig::ShowBuyMenu() {
    if (buyMenuIsShowing || PowerupID == 0) return;
    buyMenuIsShowing = true;
    if (isTutorial) powerupPanel->HideTutorialArrows();
    tutorialArrowButton->SetActive(isTutorial);
    SetInteractable(false);
    // The panel has just raised the background above its siblings, so the slot must go above it in
    // turn to receive touches on its menu.
    object().SetAsLastSibling();
    buyMenu->SetActive(true);
    powerupPanel->heading->SetActive(false);
    // The slot shows the held look while its menu is open, though the player lacks the value.
    // HideBuyMenu goes back to what the profile says.
    ShowLook(true);

    const bool offersVideo = CanWatchVideo();
    adMenu->SetActive(offersVideo);
    buyMenu->SetAnchoredPosition({buyMenu->anchoredPosition().x, offersVideo ? kVideoOfferHeight : 0});
}

void PowerUpIconBig::HideBuyMenu() {
    if (!buyMenuIsShowing || PowerupID == 0) return;
    buyMenuIsShowing = false;
    SetInteractable(true);
    buyMenu->SetActive(false);
    adMenu->SetActive(false);
    powerupPanel->heading->SetActive(true);
    ShowLook(UserData::GetNumberOfHorseShoes(PowerupID) > 0);
}

void PowerUpIconBig::CloseMenu() {
    // With no menu open, a touch of the background would close the whole overlay.
    if (!buyMenuIsShowing) {
        powerupPanel->UpdateRefillHolder();
        powerupPanel->UpdatePowerups();
        return;
    }
    // The panel still has this slot selected, so BackgroundTouched deselects it instead of closing
    // the overlay. The panel's own call to HideBuyMenu then returns at once.
    HideBuyMenu();
    powerupPanel->BackgroundTouched();
}

void PowerUpIconBig::BuyButtonPressed() {
    // The video's horseshoe is on its way, and a player holds only one of a value.
    if (grantReward.running()) return;
    PlayButtonSound();
    if (UserData::coins < GetPrice()) {
        gameUI->OpenCoinShop(true);
    } else {
        GetItem();
    }
}

// Tracking and payment both read the purchase count, so it goes up only after them. The tutorial
// choice and the new horseshoe must be in place before CloseMenu, because Init reads both.
void PowerUpIconBig::GetItem() {
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    PowerupUse::Track(numberOfPurchases,
                      {Events::SILVER_HORSESHOE_1X, Events::SILVER_HORSESHOE_2X, Events::SILVER_HORSESHOE_3X});
    if (isTutorial) powerupPanel->SelectItemForTutorial(PowerupID);
    powerupPanel->PowerupPurchased(GetPrice());
    UserData::AddHorseShoe(PowerupID);
    IncreaseNumberOfPurchases();
    CloseMenu();
}

bool PowerUpIconBig::CanWatchVideo() const {
    return KTB::ads->IsUnskippableVideoAdReady() && platform::device().isOnline() && !isTutorial &&
           !powerupPanel->HasSeenVideo() && PowerUpPanel::EmptyValueCount() >= kFewestEmptyValuesForVideo;
}

void PowerUpIconBig::ViewAdButtonPressed() {
    if (AwaitsVideo()) return;
    PlayButtonSound();
    AdBreak::BeginVideo();
    // Set before the video is shown, since the ad handlers ignore events while this is false.
    waitingForVideoFinish = true;
    KTB::ads->ShowUnskippableVideoAd();
    KTB::analytics->TrackEvent(Events::VIDEOS_INITIATED);
}

void PowerUpIconBig::VideoOpened() {
    if (!waitingForVideoFinish) return;
    AdBreak::Uncover();
    AdBreak::HideSpinner();
}

void PowerUpIconBig::VideoFinished() {
    if (!waitingForVideoFinish) return;
    AdBreak::End();
    // A video reported as aborted may still be reported as finished. Stopping the timer keeps it
    // from closing the menu while the reward is on its way.
    waitForReward.Stop();
    AdBreak::Uncover();
    waitingForVideoFinish = false;
    // AwaitsVideo now holds through this running sequence instead of the flag, so the back button
    // and a second purchase stay blocked for the half second until the grant.
    grantReward = After(0.5f, [this] { GrantVideoReward(); });
}

void PowerUpIconBig::GrantVideoReward() {
    AdBreak::HideSpinner();
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    // Marked before CloseMenu, so that no slot offers a second video from here on.
    powerupPanel->UserWatchedVideo();
    SoundManager::instance->PlaySound(SoundManager::snd_horseshoe_clank);
    UserData::AddHorseShoe(PowerupID);
    CloseMenu();
    FirebaseEventCreator::LogEvent("rewarded_video",
                                   FirebaseEventCreator::Parameter{"id", "gameplay_silver_horseshoe"});
}

void PowerUpIconBig::VideoAborted() {
    if (!waitingForVideoFinish) return;
    AdBreak::End();
    waitForReward.Stop();
    // The flag stays set for these three seconds, so VideoFinished can still accept a late reward.
    // Only when the time is up is the video given up.
    waitForReward = After(kLateRewardSeconds, [this] {
        AdBreak::Uncover();
        AdBreak::HideSpinner();
        // By now the player may be in another slot's menu.
        if (buyMenuIsShowing) CloseMenu();
        waitingForVideoFinish = false;
    });
}

void PowerUpIconBig::FadeOut() {
    QLTween::FadeOut(object(), 0.2f, 0, QLTween::EaseType_linear, 0.1f);
    SetInteractable(false);
}

void PowerUpIconBig::FadeIn() {
    QLTween::FadeIn(object(), 0.2f, 0, QLTween::EaseType_linear, 1);
    SetInteractable(true);
}

void PowerUpIconBig::MoveIn() {
    // The resting place is saved before the tween moves the slot, which starts one unit lower and
    // returns here. OnDisable puts the slot back to it.
    startPos = object().position();
    QLTween::MoveFrom(object(), {startPos - Vec3{0, 1, 0}, 0.25f, 0, QLTween::EaseType_easeOutQuad, false});
}

void PowerUpIconBig::ShowTutorialArrow() {
    if (tutorialArrow) tutorialArrow->SetActive(true);
}

void PowerUpIconBig::HideTutorialArrow() {
    if (tutorialArrow) tutorialArrow->SetActive(false);
}
