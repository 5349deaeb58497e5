/*
 * Opens and closes the popup that leads to the platform's achievement and leaderboard screens.
 * Show activates it, plays the opening and picks the buttons; each button plays its sound, does
 * its work and hides the popup.
 */
#include "map/HallOfFamePopup.h"

#include "engine/input/Input.h"
#include "kitebridge/KTB.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

void HallOfFamePopup::Show() {
    SetActive(true);
    opening->Play();

    // Only Fire OS gets the Amazon pair; iOS and the editor get the same buttons as Android.
    const bool onFireOS = CurrentPlatform::instance().platform == CurrentPlatform::FIREOS;
    achievementsButtonAmazon->SetActive(onFireOS);
    leaderboardsButtonAmazon->SetActive(onFireOS);
    achievementsButtonGPlay->SetActive(!onFireOS);
    leaderboardsButtonGPlay->SetActive(!onFireOS);
}

void HallOfFamePopup::Hide() {
    SetActive(false);
}

void HallOfFamePopup::AchievementsButtonPressed() {
    PlayButtonSound();
    KTB::achievements->ShowAchievementUI();
    Hide();
}

void HallOfFamePopup::LeaderboardsButtonPressed() {
    PlayButtonSound();
    KTB::leaderboards->ShowLeaderboards();
    Hide();
}

void HallOfFamePopup::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

void HallOfFamePopup::LateUpdate() {
    if (Input::backHeld()) CloseButtonPressed();
}
