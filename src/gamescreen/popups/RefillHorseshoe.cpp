/*
 * Switches one slot between its full and empty look, and pops a checkmark in or takes it away.
 */
#include "gamescreen/popups/RefillHorseshoe.h"

#include "profile/PlayerPrefsKeys.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"

void RefillHorseshoe::Init(bool isActive) {
    horeshoeActive->SetActive(isActive);
    horeshoeInactive->SetActive(!isActive);
    checkmark->SetActive(!isActive && Settings::GetInt(PlayerPrefsKeys::AlwaysRefill) == 1);
}

void RefillHorseshoe::Activate() {
    PopupMotion::PopIn(horeshoeActive, 0.75f, 0.5f);
    horeshoeInactive->SetActive(false);
    checkmark->SetActive(false);
}

void RefillHorseshoe::ShowCheckmark() {
    PopupMotion::PopIn(checkmark, 0.5f, 0.5f);
}

void RefillHorseshoe::HideCheckmark() {
    checkmark->SetActive(false);
    // A pop-in may still be running; it is stopped and the scale put back to 1, or the checkmark
    // could keep a half-grown size.
    QLTween::Stop(checkmark, false);
    checkmark->SetLocalScale(1);
}
