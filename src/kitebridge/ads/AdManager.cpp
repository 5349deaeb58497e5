/*
 * Holds this platform's ad ids and passes requests to the two handlers, whose callbacks come back
 * as the manager's events. Init stores the ids, and InitAdNetworks, called after it, creates and
 * starts the handlers. Until then no ad is ready, and a show call raises its closing event at
 * once.
 */
#include "kitebridge/ads/AdManager.h"

#include "kitebridge/CurrentPlatform.h"
#include "kitebridge/Errors.h"
#include "kitebridge/ads/AdHandlers.h"

namespace Kitebridge::Ads {
namespace {

const std::string& OfThisPlatform(const AdConfigurationData& ids) {
    return CurrentPlatform::instance().Choose(ids.iOSID, ids.androidID, ids.kindleFireID);
}

void Require(const std::optional<std::string>& id, const std::string& name) {
    // An unset id passes, since it only means that Init has not run; an id that is set but empty
    // throws.
    if (id && id->empty()) throw MissingValueInConfigurationException(name + " not found in AdConfiguration");
}

}  // namespace

AdManager AdManager::instance;

void AdManager::Init(const AdConfiguration& configuration) {
    unskippableVideoAdID = OfThisPlatform(configuration.unskippableVideoAd);
    interstitialAdID = OfThisPlatform(configuration.intersitialAd);
}

void AdManager::InitAdNetworks() {
    // Does nothing before Init, so a call that comes too early has to be made again.
    if (!unskippableVideoAdID || !interstitialAdID) return;
    unskippableVideoHandler = std::make_unique<UnskippableVideoAdHandlerSupersonic>();
    interstitialAdHandler = std::make_unique<InterstitialAdHandlerSupersonic>();
    // The order matters: both handlers exist by now and the video handler is subscribed, its Init
    // starts the mediation, and only then does the interstitial's Init request an ad.
    unskippableVideoHandler->Init(*unskippableVideoAdID);
    interstitialAdHandler->Init(*interstitialAdID);
}

bool AdManager::IsInterstitialAdReady() const {
    Require(interstitialAdID, "interstitialAdID");
    // The null test comes first, so before InitAdNetworks the answer is false.
    return interstitialAdHandler && interstitialAdHandler->IsReady();
}

bool AdManager::IsUnskippableVideoAdReady() const {
    Require(unskippableVideoAdID, "unskippableVideoAdID");
    return unskippableVideoHandler && unskippableVideoHandler->IsReady();
}

// Before the networks have started, both end as an ad that failed to show, so that no screen waits for ever.

void AdManager::ShowInterstitialAd() {
    Require(interstitialAdID, "interstitialAdID");
    interstitialAdHandler ? interstitialAdHandler->ShowAd([this] { OnInterstitialAdClosed(); })
                          : OnInterstitialAdClosed();
}

void AdManager::ShowUnskippableVideoAd() {
    Require(unskippableVideoAdID, "unskippableVideoAdID");
    const auto onClosed = [this](bool finished) { OnUnskippableVideoAdClosed(finished); };
    unskippableVideoHandler ? unskippableVideoHandler->ShowAd(onClosed) : onClosed(false);
}

void AdManager::CheckIfInterstitialNeedsReload() {
    if (interstitialAdHandler) interstitialAdHandler->CheckIfInterstitialNeedsReload();
}

void AdManager::OnUnskippableVideoAdClosed(bool finished) const {
    (finished ? OnUnskippableVideoAdFinishedEvent : OnUnskippableVideoAdAbortedEvent).Raise();
}

}  // namespace Kitebridge::Ads
