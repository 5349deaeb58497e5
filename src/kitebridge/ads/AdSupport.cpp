/*
 * Passes the player's id and the pause state to the ad mediation, fetches the advertising id into
 * shared statics, and answers a request for a native ad with a log line.
 */
#include "kitebridge/ads/AdSupport.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"

namespace Kitebridge::Ads {

using engine::Log;

void SupersonicHelper::Start() {
    Persistent::Start();
    if (platform::device().runtime() == platform::Device::Runtime::Android)
        platform::ads().SetUserID(platform::device().advertisingID());
}

void SupersonicHelper::OnApplicationPause(bool paused) {
    platform::ads().SetPaused(paused);
}

void AdIDTool::Start() {
    Persistent::Start();
    Log::Info("RequestAdvertisingIdentifierAsync");
    // The work uses statics and captures no component, so it does not depend on this object still
    // being there when it runs.
    engine::Post([] {
        advertisingId = platform::device().advertisingID();
        // An id of zeros is how a device says that the player does not want to be tracked.
        trackingEnabled = advertisingId.find_first_not_of("0-") != std::string::npos;
        // Set after the other two values, which hold their defaults until this work has run.
        AdIDReady = true;
        Log::Info("AD ID " + advertisingId + " " + ToText(trackingEnabled) + " ");
    });
}

void NativeAdContainer::ShowSmallAd() {
    Log::Info("native ad small");
}

void NativeAdContainer::ShowBigAd() {
    Log::Info("native ad big");
}

void NativeAdContainer::Update() {
    // Reads the request and clears it in one step, so setting willShow once gives one ad and not
    // one per update.
    if (!std::exchange(willShow, false)) return;
    bigImages.clear();
    ShowSmallAd();
}

}  // namespace Kitebridge::Ads
