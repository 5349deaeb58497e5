#include "meta/club/SubscriptionPromoPopup.h"

#include "meta/Backdrop.h"
#include "meta/store/GlobalStoreHandler.h"
#include "toolkit/sound/SoundManager.h"

void SubscriptionPromoPopup::Show() {
    OpenPopup(object(), contentHolder, fader);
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
