#pragma once

#include "kitebridge/Utilities.h"

// Small components that the ad networks want beside the manager.
namespace Kitebridge::Ads {

// Tells the mediation who the player is, and when the game pauses.
class SupersonicHelper : public Persistent {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

// Fetches the device's advertising id.
class AdIDTool : public Persistent {
public:
    static inline bool AdIDReady = false;
    static inline bool trackingEnabled = false;
    static inline std::string advertisingId;

    void Start() override;
};

class FBAdsHelper : public Persistent {};

// Native ads have no network behind them.
class NativeAdHandler : public SigletonBehaviour<NativeAdHandler> {
public:
    void Initialization() {}
};

class NativeAdContainer : public engine::Component {
public:
    engine::Ref<engine::Object> bigLayout, smallLayout;
    std::vector<engine::Ref<engine::Object>> bigImages;
    bool willShow = false;

    static void ShowSmallAd();
    static void ShowBigAd();

    void Update() override;
};

}  // namespace Kitebridge::Ads
