/*
 * Shows and hides a small popup; its close button and a back request take the same path with a
 * sound, while Hide alone is silent, as Subscription uses it.
 */
#include "meta/club/SubscriptionPromoPopup.h"

#include "meta/store/GlobalStoreHandler.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

void SubscriptionPromoPopup::Show() {
    SetActive(true);
    opening->Play();
}

void SubscriptionPromoPopup::Hide() {
    SetActive(false);
}

void SubscriptionPromoPopup::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

void SubscriptionPromoPopup::LateUpdate() {
    if (GlobalStoreHandler::instance->BackRequested()) CloseButtonPressed();
}
