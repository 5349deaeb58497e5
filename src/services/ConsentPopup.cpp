#include "services/ConsentPopup.h"

#include "platform/Analytics.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "services/FirebaseEventCreator.h"
#include "services/PrivacyConsentHandler.h"

void ConsentPopup::Show(bool enableCloseButton) {
    closeButton->SetActive(enableCloseButton);
    SetActive(true);
    ShowContent1();
}

void ConsentPopup::ShowPage(int page) {
    contentHolder1->SetActive(page == 1);
    contentHolder2->SetActive(page == 2);
}

void ConsentPopup::Decide(bool consents) {
    using enum PrivacyConsentHandler::UserConsentStates;
    PrivacyConsentHandler::SaveUserConsentState(consents ? ConsentGivenYes : ConsentGivenNo);
    PrivacyConsentHandler::instance->ConsentReceived();
    // A refusal stops the analytics at once. A consent after a refusal waits for the next start, whose start-up check
    // switches collection on again; before that check the service takes no calls.
    if (!consents && FirebaseInitializer::isInitialized) platform::analytics().SetCollectionEnabled(false);
    Hide();
}

void ConsentPopup::PrivacyPolicyURLButtonPressed() {
    platform::device().OpenURL(platform::Config::Get("pages.privacy"));
}
