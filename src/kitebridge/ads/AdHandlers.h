/*
 * Sets out what the ad manager needs from interstitials and rewarded videos: start, show with a
 * callback, and say whether an ad is ready. The Supersonic pair does this through the platform's
 * mediation, holding the callback until an event ends the show. The debug pair does nothing and
 * reports no ad, and two further interstitial handlers build on it. Ask IsReady before ShowAd,
 * since a debug handler drops the callback without running it.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/time/DateTime.h"

namespace Kitebridge::Ads {

class IInterstitialAdHandler : public engine::Tracked {
public:
    virtual void Init(const std::string& adID) = 0;
    virtual void ShowAd(engine::Action callback) = 0;  // called when the ad has closed
    virtual bool IsReady() const = 0;
    // Can be called often: the mediation handler requests a new ad only when its last request is
    // at least 60 minutes old.
    virtual void CheckIfInterstitialNeedsReload() = 0;
};

class IUnskippableVideoAdHandler : public engine::Tracked {
public:
    using Finished = std::function<void(bool rewarded)>;

    virtual void Init(const std::string& adID) = 0;
    // The callback can run twice for one video: with false at the close, then with true if the
    // reward arrives afterwards.
    virtual void ShowAd(Finished callback) = 0;
    virtual bool IsReady() const = 0;
};

// The two handlers in use, both on the platform's ad mediation.

class InterstitialAdHandlerSupersonic : public IInterstitialAdHandler {
public:
    void Init(const std::string& adID) override;
    void ShowAd(engine::Action callback) override;
    bool IsReady() const override;
    void CheckIfInterstitialNeedsReload() override;

private:
    void Load();

    engine::Action OnAdClosed;
    engine::DateTime interstitialLoadedTime;
};

class UnskippableVideoAdHandlerSupersonic : public IUnskippableVideoAdHandler {
public:
    // Subscribes here and not in Init, so the handler already listens when Init starts the
    // mediation.
    UnskippableVideoAdHandlerSupersonic();

    void Init(const std::string& adID) override;
    void ShowAd(Finished callback) override;
    // Answers from the last availability event, while the interstitial handler asks the mediation
    // at each call.
    bool IsReady() const override { return videoIsReady; }

private:
    void Finish(bool rewarded) const;

    Finished OnVideoFinishedcallback;
    bool videoIsReady = false;
    bool getReward = false;
    // Tells a reward during the video, which waits for the close, from one after it, which is
    // reported at once.
    bool adIsShowing = false;
};

// Handlers with no network behind them: they never have an ad.

class InterstitialAdHandlerDebug : public IInterstitialAdHandler {
public:
    void Init(const std::string& /*adID*/) override {}
    void ShowAd(engine::Action /*callback*/) override {}
    bool IsReady() const override { return false; }
    void CheckIfInterstitialNeedsReload() override {}
};

class UnskippableVideoAdHandlerDebug : public IUnskippableVideoAdHandler {
public:
    void Init(const std::string& /*adID*/) override {}
    void ShowAd(Finished /*callback*/) override {}
    bool IsReady() const override { return false; }
};

class InterstitialAdHandlerFacebook : public InterstitialAdHandlerDebug {
public:
    bool IsReady() const override { return isLoaded; }
    void CheckIfInterstitialNeedsReload() override;
    void LoadAd() {}

private:
    bool isLoaded = false;
    engine::DateTime interstitialLoadedTime;
};

class InterstitialAdHandlerToutiao : public InterstitialAdHandlerDebug {
public:
    // Written by the popups before every interstitial.
    static inline int currentLevelID = 0;
    static inline int currentLevelCompleted = 0;
    static inline int fromLevelRetry = 0;

    InterstitialAdHandlerToutiao();

    void Init(const std::string& adID) override;
    void ShowAd(engine::Action callback) override { OnAdClosed = std::move(callback); }

private:
    std::string placementID;
    engine::Action OnAdClosed;
    engine::DateTime interstitialLoadedTime;
};

}  // namespace Kitebridge::Ads
