#pragma once

#include "engine/Names.h"

// Asks for privacy consent, and has a refusal confirmed on a second page. Lives with the PrivacyConsentHandler.
class ConsentPopup : public engine::Component {
public:
    Ref<Object> closeButton, contentHolder1, contentHolder2;

    void Show(bool enableCloseButton);
    void Hide() { SetActive(false); }
    void ShowContent1() { ShowPage(1); }
    void ShowContent2() { ShowPage(2); }

    void YesButtonPressed() { Decide(true); }
    void NoButtonPressed() { ShowContent2(); }
    void AgreeButtonPressed() { Decide(false); }
    void BackButtonPressed() { ShowContent1(); }
    void PrivacyPolicyURLButtonPressed();
    void CloseButtonPressed() { Hide(); }

private:
    void ShowPage(int page);
    void Decide(bool consents);
};
