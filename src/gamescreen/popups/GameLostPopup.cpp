/*
 * Shows the choice after a lost race and carries out the one the player makes. Retry takes the
 * level's fee and fades into the game scene, the map button leaves through InterstitialGate, and
 * Hide reopens the table. Either way of leaving sets a flag that makes the other presses and Hide
 * return at once, until Show clears both.
 */
#include "gamescreen/popups/GameLostPopup.h"

#include "cardtable/GameCore.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/InterstitialGate.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/Fader.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

void GameLostPopup::Show() {
    SetActive(true);
    retryButtonPressed = mapButtonPressed = false;
    for (Text& fee : {retryCostTextAd, retryCostTextNoAd})
        fee.SetText(engine::FormatNumber(CoinAmounts::costsPerLevel));
    contentHolderAd->SetActive(false);
    contentHolderNoAd->SetActive(true);
    opening->Play();
    SoundManager::instance->PlaySound(SoundManager::snd_loose);
}

void GameLostPopup::Hide() {
    if (IsLeaving()) return;
    SetActive(false);
    // The race goes on; input is not given back to one that counts as over.
    gameUI->gameEnded = false;
    gameCore->ReopenTable();
    gameUI->RemoveTouchBlocker();
}

void GameLostPopup::RetryButtonPressed() {
    if (IsLeaving()) return;
    PlayButtonSound();
    // With too few coins only the shop opens; both flags stay clear, so retry can be pressed
    // again.
    if (UserData::coins < CoinAmounts::costsPerLevel) {
        gameUI->OpenCoinShop(true);
        return;
    }
    // Set before the fee is taken, or a second press during the half-second fade would charge
    // again.
    retryButtonPressed = true;
    gameCore->RemoveCoins(CoinAmounts::costsPerLevel);
    fader->FadeIn(0.5f, GameCore::GetGameSceneName(), false);
}

void GameLostPopup::MapButtonPressed() {
    if (IsLeaving()) return;
    mapButtonPressed = true;
    PlayButtonSound();
    InterstitialGate::PassToMap(object(), fader, InterstitialGate::Race::LostOrQuit);
}
