#pragma once

#include <string>

#include "engine/base/Event.h"
#include "platform/Platform.h"

namespace platform {

// Rewarded videos and interstitials. A shown ad ends in its closed or its show-failed event; a video's reward may come
// before or after its close.
class AdMediation {
public:
    struct Error {
        int code = 0;
        std::string description;
    };

    virtual ~AdMediation() = default;

    virtual void ValidateIntegration() = 0;
    virtual void SetConsent(bool given) = 0;
    virtual void SetUserID(const std::string& id) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Start(const std::string& appKey) = 0;

    virtual void ShowVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    engine::Event<bool> onVideoAvailabilityChanged;
    engine::Event<> onVideoOpened, onVideoStarted, onVideoRewarded, onVideoEnded, onVideoClosed, onVideoShowFailed;
    engine::Event<> onInterstitialShown, onInterstitialClicked, onInterstitialClosed;
    engine::Event<Error> onInterstitialLoadFailed, onInterstitialShowFailed;
};

}  // namespace platform
