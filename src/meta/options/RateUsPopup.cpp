/*
 * Leads the player through two steps: a yes in step1 brings up step2, where agreeing opens the
 * store page, and every other button closes the popup. Only the answers to the first question are
 * reported, to both analytics and Firebase.
 */
#include "meta/options/RateUsPopup.h"

#include "kitebridge/KTB.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

namespace {

void LogResponse(const std::string& response) {
    FirebaseEventCreator::LogEvent("Review Popup", FirebaseEventCreator::Parameter{"review_response", response});
}

}  // namespace

void RateUsPopup::Show() {
    SetActive(true);
    opening->Play();
    // Both steps are set on each opening, since the popup may last have been closed in step2.
    step2->SetActive(false);
    step1->SetActive(true);
}

void RateUsPopup::Hide() {
    SetActive(false);
}

void RateUsPopup::YesButtonPressed() {
    PlayButtonSound();
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::REVIEW_ENJOYING_YES);
    step1->SetActive(false);
    step2->SetActive(true);
    LogResponse("Yes");
}

void RateUsPopup::NotReallyButtonPressed() {
    PlayButtonSound();
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::REVIEW_ENJOYING_NOT_REALLY);
    Hide();
    LogResponse("No");
}

// Opens the store page and closes without waiting to learn whether a rating was given.
void RateUsPopup::OkSureButtonPressed() {
    PlayButtonSound();
    platform::device().OpenURL(KTB::platformString->GetString("storeURL"));
    Hide();
}

void RateUsPopup::NoThanksButtonPressed() {
    CloseButtonPressed();
}

void RateUsPopup::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}
