#pragma once

#include <string>

#include "engine/Names.h"

class SponsorshipPopup;

// The map's sponsorship button: a check to claim, the time until the next one, or what the first one still needs.
class SponsorshipUI : public engine::Component {
public:
    Ref<Object> AvailableHolder, NotAvailableHolder;
    Ref<Text> timerText, notAvailableText;
    Ref<SponsorshipPopup> sponsorshipPopup;

    void SponsorshipButtonPressed();
    void ShowActive();
    void ShowInactive();
    // What is left of the first track after its unbroken run of won levels.
    static int GetLevelsUntilSponsorship();
    static std::string FormatTime(int seconds);

    void Update() override;
};
