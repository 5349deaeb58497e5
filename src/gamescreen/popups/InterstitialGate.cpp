/*
 * Decides whether an interstitial ad comes between a race and what follows it, and runs the
 * caller's leave action in either case. Pass runs the action at once if no ad is wanted or
 * allowed; otherwise it darkens the screen and hangs a gate on the popup. The gate shows the ad a
 * second later and runs the action when the ad is closed, or straight away if the ad is no longer
 * ready.
 */
#include "gamescreen/popups/InterstitialGate.h"

#include <fmt/core.h>

#include "cardtable/GameCore.h"
#include "kitebridge/KTB.h"
#include "kitebridge/ads/AdHandlers.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/StoredCounts.h"
#include "profile/UserData.h"
#include "toolkit/AdBreak.h"
#include "toolkit/Fader.h"

using Kitebridge::Ads::InterstitialAdHandlerToutiao;

namespace {

constexpr int kFirstRunWithAds = 8;
constexpr int kLastUnpacedLevel = 8;
constexpr float kFadeSeconds = 0.5f;

bool IsAdWanted() {
    // No ads after a purchase, nor before the stored number of starts reaches 8: a count of 7 is
    // still too low.
    return Settings::GetInt(PlayerPrefsKeys::HasMadePurchase) != 1 &&
           Settings::GetInt(PlayerPrefsKeys::NumberOfStarts) >= kFirstRunWithAds && KTB::ads->IsInterstitialAdReady();
}

// Counts a won race, and answers whether it may be followed by an ad: past the first levels, every second one may.
bool CountWonRace() {
    if (UserData::currActiveModule <= kLastUnpacedLevel) return true;
    // The first win brings the count to 1 and is refused; the second brings it to 2, is allowed
    // and starts again from 0.
    if (AddToStoredCount(PlayerPrefsKeys::LevelCompleteCounter, 1) <= 1) return false;
    Settings::SetInt(PlayerPrefsKeys::LevelCompleteCounter, 0);
    return true;
}

}  // namespace

void InterstitialGate::Pass(Object& popup, Fader& fader, Race race, Action leave) {
    const bool wanted = IsAdWanted();
    // Worked out before the test below, so a won race is counted even when no ad is wanted. Lost
    // or quit races are allowed without being counted.
    const bool allowed = race != Race::Won || CountWonRace();
    if (!wanted || !allowed) {
        leave();
        return;
    }
    fader.FadeIn(kFadeSeconds, "", false);
    auto& gate = popup.Add<InterstitialGate>(race, std::move(leave));
    // The fade takes half a second, so the screen is dark before the ad opens.
    gate.After(1, [&gate] { gate.ShowAd(); });
}

void InterstitialGate::PassToMap(Object& popup, Fader& fader, Race race) {
    Pass(popup, fader, race,
         Bind(&fader, [&fader] { fader.FadeIn(kFadeSeconds, LevelSelection::lastMapScene, true); }));
}

void InterstitialGate::ShowAd() {
    const bool ready = KTB::ads->IsInterstitialAdReady();
    if (race == Race::LostOrQuit) {
        Log::Info(fmt::format("SHOW AD. Ad Ready: {}", ready ? "True" : "False"));
        Log::Info(fmt::format("UserData.currActiveModule: {}", UserData::currActiveModule));
    }
    // An ad that has gone in the meantime would never report that it was closed.
    if (!ready) {
        leave();
        return;
    }
    InterstitialAdHandlerToutiao::currentLevelID = GameCore::levelID;
    InterstitialAdHandlerToutiao::currentLevelCompleted = race == Race::Won;
    InterstitialAdHandlerToutiao::fromLevelRetry = GameCore::currentLevelIsRetry;
    AdBreak::BeginInterstitial();
    KTB::ads->OnInterstitialAdClosedEvent.Add(this, &InterstitialGate::OnInterstitialAdClosed);
    KTB::ads->ShowInterstitialAd();
}

void InterstitialGate::OnInterstitialAdClosed() {
    AdBreak::End();
    // Unsubscribed before leaving, so that a later ad's closing does not run this gate's action
    // again.
    KTB::ads->OnInterstitialAdClosedEvent.Remove(this, &InterstitialGate::OnInterstitialAdClosed);
    leave();
}
