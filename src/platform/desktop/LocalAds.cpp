/*
 * Acts out an ad service with dialogs and raises the AdMediation events that a real one would.
 * Requests go through Later, so their outcome is decided when the posted action runs, not when the
 * call is made. An interstitial has to be loaded before it is shown, and showing it uses up the
 * load.
 */
#include "platform/desktop/LocalAds.h"

#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "platform/Device.h"
#include "platform/SystemScreens.h"

namespace platform {
namespace {

using engine::Translate;

constexpr float kVideoSeconds = 3;
const AdMediation::Error kNoAd{509, "No ad to show"};

}  // namespace

// The delay is read here, so a change of answerDelay does not move answers already posted.
void LocalAds::Later(engine::Action action) {
    engine::Post(engine::Bind(this, std::move(action)), answerDelay);
}

void LocalAds::ValidateIntegration() {
    engine::Log::Info("Ads come from the local stand-in");
}

void LocalAds::Start(const std::string& /*appKey*/) {
    ++starts;
    SetVideoAvailable(true);
}

void LocalAds::SetVideoAvailable(bool available) {
    Later([this, available] { onVideoAvailabilityChanged.Raise(available); });
}

void LocalAds::ShowVideo() {
    Later([this] {
        // Going offline during the delay still makes the video fail.
        if (failsToShow || !device().isOnline()) return onVideoShowFailed.Raise();
        SystemScreens::showDialog(
            {.title = Translate("system_ad_title"),
             .message = Translate("system_ad_video"),
             .picture = "shop/video",
             .accept = Translate("system_ad_collect"),
             .cancel = Translate("system_ad_close"),
             .countdown = kVideoSeconds,
             .fullScreen = true,
             .onClose = [this](const SystemScreens::Answer& answer) { CloseVideo(answer.waitedOut); }});
        onVideoOpened.Raise();
        onVideoStarted.Raise();
    });
}

// Called when the dialog closes; rewarded is true if the countdown ran out. The reward comes
// before the ended and closed events, or in a later action after them when rewardsAfterClose is
// set, so a listener must not take the closing as a sign that no reward follows.
void LocalAds::CloseVideo(bool rewarded) {
    if (rewarded && !rewardsAfterClose) onVideoRewarded.Raise();
    onVideoEnded.Raise();
    onVideoClosed.Raise();
    if (rewarded && rewardsAfterClose) Later([this] { onVideoRewarded.Raise(); });
}

void LocalAds::LoadInterstitial() {
    ++interstitialLoads;
    Later([this] {
        // Success raises no event; callers learn of it from IsInterstitialReady.
        interstitialLoaded_ = hasInterstitials;
        if (!interstitialLoaded_) onInterstitialLoadFailed.Raise(kNoAd);
    });
}

bool LocalAds::IsInterstitialReady() const {
    // Checked anew at each call: a loaded ad is not ready while the device is offline, and is
    // ready again afterwards without another load.
    return interstitialLoaded_ && hasInterstitials && device().isOnline();
}

void LocalAds::ShowInterstitial() {
    Later([this] {
        // The exchange clears the flag, so a second show without a new load fails. With
        // failsToShow set it is not reached, and the load is kept.
        if (failsToShow || !std::exchange(interstitialLoaded_, false)) return onInterstitialShowFailed.Raise(kNoAd);
        SystemScreens::showDialog({.title = Translate("system_ad_title"),
                                   .message = Translate("system_ad_interstitial"),
                                   .picture = "prizes/rosette",
                                   .accept = Translate("system_ad_continue"),
                                   .fullScreen = true,
                                   .onClose = [this](const SystemScreens::Answer&) { onInterstitialClosed.Raise(); }});
        onInterstitialShown.Raise();
    });
}

}  // namespace platform
