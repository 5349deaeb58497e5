/*
 * Asks for confirmation and then hands the caller's quit action to InterstitialGate, which may
 * show an ad first. Once quit is pressed, the close button and the back key do nothing until the
 * next Show.
 */
#include "gamescreen/popups/QuitWarningPopup.h"

#include "engine/input/Input.h"
#include "gamescreen/popups/InterstitialGate.h"
#include "toolkit/Fader.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

void QuitWarningPopup::Show(Action quitRound, bool challengeJustCompleted) {
    SetActive(true);
    this->quitRound = std::move(quitRound);
    quitButtonPressed = false;
    contentHolderAd->SetActive(false);
    contentHolderNoAd->SetActive(true);
    // Two pairs of button and text exclude each other, chosen by whether the challenge was just
    // completed.
    for (Object& part : {quitButtonNoAd, text1NoAd}) part.SetActive(!challengeJustCompleted);
    for (Object& part : {homeButtonNoAd, text2NoAd}) part.SetActive(challengeJustCompleted);
    opening->Play();
}

void QuitWarningPopup::Hide() {
    SetActive(false);
}

void QuitWarningPopup::QuitButtonPressed() {
    if (quitButtonPressed) return;
    PlayButtonSound();
    // Set before the gate, which may wait a second and then for an ad.
    quitButtonPressed = true;
    InterstitialGate::Pass(object(), gameFader, InterstitialGate::Race::LostOrQuit, quitRound);
}

void QuitWarningPopup::CloseButtonPressed() {
    if (quitButtonPressed) return;
    PlayButtonSound();
    Hide();
}

void QuitWarningPopup::LateUpdate() {
    if (Input::backHeld()) CloseButtonPressed();
}
