/*
 * Shows the track banner and fades it out when no Show has come for showForSeconds. It counts as
 * visible from its creation, so it fades by itself unless Show renews the countdown.
 */
#include "map/TrackNameHolder.h"

#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

void TrackNameHolder::OnCreate() {
    animator = object().Get<Animator>();
    hideCounter = showForSeconds;
    showPositionY = object().anchoredPosition().y;
}

void TrackNameHolder::SetData(std::string trackName, std::string trackNum, std::string starsAmountText,
                              bool showCheckmark) {
    trackNameText->SetText(std::move(trackName));
    trackNumText->SetText(std::move(trackNum));
    starsText->SetText(std::move(starsAmountText));
    checkmark->SetActive(showCheckmark);
}

void TrackNameHolder::Show() {
    hideCounter = showForSeconds;
    // Plays only on the change from hidden to shown; repeated calls while scrolling just extend
    // the time.
    if (std::exchange(isHidden, false)) animator->Play("FadeIn");
}

void TrackNameHolder::Hide() {
    if (!std::exchange(isHidden, true)) animator->Play("FadeOut");
}

void TrackNameHolder::Update() {
    hideCounter -= Time::deltaTime();
    // The counter keeps falling below 0, but Hide does nothing once the banner is hidden.
    if (hideCounter <= 0) Hide();
}
