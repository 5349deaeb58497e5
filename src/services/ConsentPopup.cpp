#include "services/ConsentPopup.h"

#include "platform/Config.h"
#include "platform/Device.h"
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
    Hide();
}

void ConsentPopup::PrivacyPolicyURLButtonPressed() {
    platform::device().OpenURL(platform::Config::Get("pages.privacy"));
}
