#pragma once

#include <optional>

#include "platform/AdMediation.h"

namespace platform {

// Shows a card that says what it is in place of an ad. A video pays when it has been left up for three seconds.
class LocalAds : public AdMediation, public engine::Tracked {
public:
    // How it behaves.
    bool hasInterstitials = true;
    bool failsToShow = false;
    bool rewardsAfterClose = false;
    float answerDelay = 0;
    void SetVideoAvailable(bool available);

    // What it has been told.
    std::optional<bool> consent;
    int starts = 0;
    int interstitialLoads = 0;

    void ValidateIntegration() override;
    void SetConsent(bool given) override { consent = given; }
    void SetUserID(const std::string& /*id*/) override {}
    void SetPaused(bool /*paused*/) override {}
    void Start(const std::string& appKey) override;

    void ShowVideo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

private:
    void Later(engine::Action action);
    void CloseVideo(bool rewarded);

    bool interstitialLoaded_ = false;
};

}  // namespace platform
