/*
 * Runs the overlay of eight silver horseshoe slots and the offer to refill the missing ones at a
 * discount. A press on a held value goes to GameUI, while a press on a missing one opens that
 * slot's buy menu and fades out the others. selectedPowerup decides what a touch of the background
 * means: with a slot selected it closes the menu, otherwise the overlay. After a purchase, a
 * refill or a closed menu, the slots and the refill price are read anew from the profile.
 */
#include "cardtable/powerups/PowerUpPanel.h"

#include <algorithm>

#include "cardtable/powerups/PowerUpIconBig.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "kitebridge/KTB.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/widgets/OnButtonDown.h"

namespace {

constexpr int kFewestValuesToRefill = 2;

bool IsHeld(int value) {
    return UserData::GetNumberOfHorseShoes(value) > 0;
}

}  // namespace

int PowerUpPanel::EmptyValueCount() {
    int count = 0;
    for (int value = kLowestValue; value <= kHighestValue; ++value) count += !IsHeld(value);
    return count;
}

void PowerUpPanel::OnCreate() {
    gameUI = GameUI::InScene();
    startPosRefillHolder = refillHolder->anchoredPosition();
    backgroundArea->Callback = Bind(this, &PowerUpPanel::BackgroundTouched);
    closeTabArea->Callback = Bind(this, &PowerUpPanel::CloseAreaTouched);
}

void PowerUpPanel::Show(bool isTutorial) {
    this->isTutorial = isTutorial;
    closeTabArea->SetInteractable(!isTutorial);
    // Clears the choice of an earlier tutorial, so that Init can offer any possible slot again.
    if (isTutorial) powerupSelectedForTutorial = -1;
    SetActive(true);
    // The close tab may have left a slot selected.
    selectedPowerup = nullptr;
    backgroundArea->object().SetSiblingIndex(0);

    // UpdateRefillHolder slides the holder in only when it finds it inactive, so hiding it here
    // replays the slide at each opening.
    refillHolder->SetActive(false);
    PopupMotion::FadeIn(backgroundImage, 0.25f);
    UpdateRefillHolder();
    UpdatePowerups();
    for (PowerUpIconBig& slot : powerupIcons) slot.MoveIn();
}

void PowerUpPanel::Hide() {
    SetActive(false);
}

void PowerUpPanel::OnDisable() {
    // The slide ends where the holder stood when it began. Without this reset, closing the overlay
    // in mid-slide would shift that end point at the next opening.
    QLTween::Stop(refillHolder, false);
    refillHolder->SetAnchoredPosition(startPosRefillHolder);
}

void PowerUpPanel::Update() {
    // Closing the overlay under a video would lose the reward and leave the game muted.
    if (Input::backHeld() && !AwaitsVideo()) BackgroundTouched();
}

bool PowerUpPanel::AwaitsVideo() const {
    return std::ranges::any_of(powerupIcons, [](const PowerUpIconBig& slot) { return slot.AwaitsVideo(); });
}

void PowerUpPanel::UpdatePowerups() {
    gameUI->UpdatePowerups();
    for (PowerUpIconBig& slot : powerupIcons) slot.Init(IsHeld(slot.PowerupID), isTutorial);
}

// Adds up what the missing values would cost one by one, each at its slot's own step, and takes
// the discount off the sum. With a discount of 20 percent, slots worth 1000 coins together would
// cost 800.
int PowerUpPanel::GetRefillPrice() const {
    int fullPrice = 0;
    for (const PowerUpIconBig& slot : powerupIcons) {
        if (!IsHeld(slot.PowerupID)) fullPrice += slot.GetPrice();
    }
    return engine::RoundToInt(float(fullPrice) * float(100 - CoinAmounts::powerupRefillDiscount) / 100);
}

void PowerUpPanel::UpdateRefillHolder() {
    if (isTutorial || EmptyValueCount() < kFewestValuesToRefill) {
        refillHolder->SetActive(false);
        return;
    }
    refillPriceText->SetText(engine::FormatNumber(GetRefillPrice()));
    // An offer already on screen gets only its new price, without sliding in again.
    if (refillHolder->activeSelf()) return;
    refillHolder->SetActive(true);
    QLTween::MoveFrom(refillHolder,
                      {refillHolder->position() + Vec3{5, 0, 0}, 0.25f, 0, QLTween::EaseType_easeOutQuad, false});
}

void PowerUpPanel::RefillButtonPressed() {
    PlayButtonSound();
    // Taken before the counts go up and the stock is filled, as both change what GetRefillPrice
    // returns.
    const int price = GetRefillPrice();
    if (UserData::coins < price) {
        gameUI->OpenCoinShop(true);
        return;
    }
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::SILVER_HORSESHOE_FILL_BAG);
    // A refill counts as a purchase of each missing value and so raises its later price. This must
    // precede the restocking, after which no value would be found missing.
    for (PowerUpIconBig& slot : powerupIcons) {
        if (!IsHeld(slot.PowerupID)) slot.IncreaseNumberOfPurchases();
    }
    UserData::RestockAllHorseshoes();
    gameUI->CoinsSpent(price);
    UpdatePowerups();
    UpdateRefillHolder();
}

void PowerUpPanel::SlotPressed(int value) {
    // Value 2 is at index 0 and value 9 at index 7. A value outside that range throws.
    PowerUpIconBig& slot = powerupIcons.at(value - kLowestValue);
    if (slot.isActive) {
        gameUI->SelectPowerup(value);
    } else {
        OpenPowerupShop(slot);
    }
}

void PowerUpPanel::OpenPowerupShop(PowerUpIconBig& powerupIcon) {
    selectedPowerup = powerupIcon;
    // The background goes on top first and ShowBuyMenu then lifts the slot above it, so touches
    // beside the menu land on the background and not on the other slots.
    backgroundArea->object().SetAsLastSibling();
    powerupIcon.ShowBuyMenu();
    for (const Ref<PowerUpIconBig>& slot : powerupIcons) {
        if (slot != selectedPowerup) slot->FadeOut();
    }
}

void PowerUpPanel::PowerupPurchased(int price) {
    gameUI->CoinsSpent(price);
}

void PowerUpPanel::HideTutorialArrows() {
    for (PowerUpIconBig& slot : powerupIcons) slot.HideTutorialArrow();
}

void PowerUpPanel::BackgroundTouched() {
    if (selectedPowerup) {
        Deselect();
    } else if (!isTutorial) {
        // In the tutorial a background touch can close a buy menu but not the overlay.
        StartSequence(CloseAtEndOfFrame());
    }
}

void PowerUpPanel::CloseAreaTouched() {
    StartSequence(CloseAtEndOfFrame());
}

// FadeIn enables the other slots regardless of the tutorial, so UpdatePowerups has to run last to
// disable those not on offer.
void PowerUpPanel::Deselect() {
    for (const Ref<PowerUpIconBig>& slot : powerupIcons) {
        if (slot != selectedPowerup) slot->FadeIn();
    }
    backgroundArea->object().SetSiblingIndex(0);
    selectedPowerup->HideBuyMenu();
    selectedPowerup = nullptr;
    UpdateRefillHolder();
    UpdatePowerups();
}

// Not at once, or the press that closes the overlay would reach a card as well.
Sequence PowerUpPanel::CloseAtEndOfFrame() {
    co_await EndOfFrame();
    gameUI->HideOverlay();
}
