/*
 * Shows a reminder and passes the player's answer to the GameUI given to Show, which must
 * therefore run first: collecting opens the shop, closing or back reports the popup as closed.
 */
#include "meta/store/GiftReminderPopup.h"

#include "engine/input/Input.h"
#include "gamescreen/GameUI.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

void GiftReminderPopup::Show(GameUI& gameUI) {
    this->gameUI = gameUI;
    SetActive(true);
    opening->Play();
}

void GiftReminderPopup::Hide() {
    SetActive(false);
}

void GiftReminderPopup::CollectButtonPressed() {
    PlayButtonSound();
    Hide();
    gameUI->OpenCoinShopForFreeCoins(false);
}

void GiftReminderPopup::CloseButtonPressed() {
    PlayButtonSound();
    gameUI->PopupClosed();
    Hide();
}

void GiftReminderPopup::LateUpdate() {
    if (Input::backHeld()) CloseButtonPressed();
}
