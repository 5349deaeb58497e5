/*
 * Turns the ad mediation's events into the callbacks that the ad manager waits for. A handler
 * subscribes to its events before it starts the mediation or requests an ad. A show call stores
 * the caller's callback, and a later close or failure event runs it. The video handler's events
 * also keep its ready, showing and reward flags, while the interstitial handler requests the next
 * ad itself and replaces one that has waited too long.
 */
#include "kitebridge/ads/AdHandlers.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "kitebridge/Utilities.h"
#include "kitebridge/ads/AdManager.h"
#include "platform/AdMediation.h"
#include "platform/Config.h"

namespace Kitebridge::Ads {
namespace {

using engine::Clock, engine::Log;
using Error = platform::AdMediation::Error;

bool HasGoneStale(engine::DateTime loadedTime) {
    constexpr int kFreshMinutes = 60;
    // The cast drops the fraction, so 59.9 minutes counts as 59 and is still fresh, while 60.0 is
    // stale.
    const int minutes = int((Clock::Now() - loadedTime).totalMinutes());
    Log::Info(fmt::format("Interstitial loaded for {} minutes.", minutes));
    return minutes >= kFreshMinutes;
}

}  // namespace

void InterstitialAdHandlerSupersonic::Init(const std::string& /*adID*/) {
    platform::AdMediation& mediation = platform::ads();
    mediation.onInterstitialLoadFailed.Add(this, [](const Error& error) {
        Log::Info(
            fmt::format("InterstitialLoadFailedEvent, code: {}, description : {}", error.code, error.description));
    });
    mediation.onInterstitialShown.Add(this, [] { Log::Info("InterstitialShowSuccessEvent"); });
    mediation.onInterstitialShowFailed.Add(this, [this](const Error& error) {
        Log::Info(
            fmt::format("InterstitialShowFailEvent, code :  {}, description : {}", error.code, error.description));
        // A failed show ends like a close, so the caller is not left waiting.
        if (OnAdClosed) OnAdClosed();
    });
    mediation.onInterstitialClicked.Add(this, [] { Log::Info("InterstitialAdClickedEvent"); });
    mediation.onInterstitialClosed.Add(this, [this] {
        // The next ad is requested first, so loading does not wait for whatever the callback does.
        Load();
        if (OnAdClosed) OnAdClosed();
    });
    Load();
}

void InterstitialAdHandlerSupersonic::Load() {
    // Taken at the request, not when the ad arrives, so the age includes the loading time.
    interstitialLoadedTime = Clock::Now();
    platform::ads().LoadInterstitial();
}

void InterstitialAdHandlerSupersonic::ShowAd(engine::Action callback) {
    OnAdClosed = std::move(callback);
    platform::ads().ShowInterstitial();
}

bool InterstitialAdHandlerSupersonic::IsReady() const {
    return platform::ads().IsInterstitialReady();
}

void InterstitialAdHandlerSupersonic::CheckIfInterstitialNeedsReload() {
    if (HasGoneStale(interstitialLoadedTime)) Load();
}

UnskippableVideoAdHandlerSupersonic::UnskippableVideoAdHandlerSupersonic() {
    platform::AdMediation& mediation = platform::ads();
    mediation.onVideoOpened.Add(this, [this] {
        Log::Info("RewardedVideoAdOpenedEvent");
        adIsShowing = true;
    });
    mediation.onVideoRewarded.Add(this, [this] {
        Log::Info("RewardedVideoAdRewardedEvent");
        getReward = true;
        // A reward during the video waits for the close. One that comes after it has to be
        // reported here: the close has already called Finish(false), and this makes a second call
        // with true.
        if (!adIsShowing) Finish(true);
    });
    mediation.onVideoClosed.Add(this, [this] {
        Log::Info("RewardedVideoAdClosedEvent");
        adIsShowing = false;
        Finish(getReward);
    });
    mediation.onVideoAvailabilityChanged.Add(this, [this](bool available) {
        Log::Info("VideoAvailabilityChangedEvent: " + ToText(available));
        videoIsReady = available;
    });
    mediation.onVideoStarted.Add(this, [] {
        Log::Info("VideoStartEvent");
        // The manager's opened event follows the mediation's started event, not onVideoOpened,
        // which sets the showing flag.
        AdManager::instance.OnUnskippableVideoAdOpened();
    });
    mediation.onVideoEnded.Add(this, [] { Log::Info("VideoEndEvent"); });
    mediation.onVideoShowFailed.Add(this, [this] {
        Log::Info("RewardedVideoAdShowFailedEvent");
        Finish(false);
    });
}

void UnskippableVideoAdHandlerSupersonic::Init(const std::string& adID) {
    platform::ads().Start(adID);
}

void UnskippableVideoAdHandlerSupersonic::ShowAd(Finished callback) {
    OnVideoFinishedcallback = std::move(callback);
    // A reward left over from the previous video would otherwise make an early close of this one
    // count as finished.
    getReward = false;
    platform::ads().ShowVideo();
}

void UnskippableVideoAdHandlerSupersonic::Finish(bool rewarded) const {
    // The callback is kept after the call, because a late reward needs it again.
    if (OnVideoFinishedcallback) OnVideoFinishedcallback(rewarded);
}

void InterstitialAdHandlerFacebook::CheckIfInterstitialNeedsReload() {
    if (HasGoneStale(interstitialLoadedTime)) interstitialLoadedTime = Clock::Now();
}

InterstitialAdHandlerToutiao::InterstitialAdHandlerToutiao()
    : placementID(platform::Config::Get("interstitialAd.placementID")) {}

void InterstitialAdHandlerToutiao::Init(const std::string& /*adID*/) {
    interstitialLoadedTime = Clock::Now();
}

}  // namespace Kitebridge::Ads
