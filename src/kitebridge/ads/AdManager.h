#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"

namespace Kitebridge::Ads {

class IInterstitialAdHandler;
class IUnskippableVideoAdHandler;

struct AdConfigurationData {
    std::string iOSID, androidID, kindleFireID;
};

struct AdConfiguration : engine::Component {
    AdConfigurationData intersitialAd;
    AdConfigurationData unskippableVideoAd;  // also the mediation's app key
    engine::Ref<engine::Object> scriptUpdater, supersonicHelper;
    engine::Template facebookAdsHelper;
    engine::Ref<engine::Object> facebookAdsHelperGO;
};

// Shows interstitials and rewarded ("unskippable") videos. No ad is ready until consent is settled. One for the run.
class AdManager {
public:
    static AdManager instance;

    engine::Event<> OnInterstitialAdClosedEvent;  // also when it failed to show
    engine::Event<> OnUnskippableVideoAdOpenedEvent;
    // A reward that comes after the close raises the aborted event and then the finished one.
    engine::Event<> OnUnskippableVideoAdFinishedEvent;
    engine::Event<> OnUnskippableVideoAdAbortedEvent;

    void Init(const AdConfiguration& configuration);
    void InitAdNetworks();

    // These four throw MissingValueInConfigurationException when the platform's id is empty. Ask before showing.
    bool IsInterstitialAdReady() const;
    bool IsUnskippableVideoAdReady() const;
    void ShowInterstitialAd();
    void ShowUnskippableVideoAd();
    void CheckIfInterstitialNeedsReload();

    void OnInterstitialAdClosed() const { OnInterstitialAdClosedEvent.Raise(); }
    void OnUnskippableVideoAdOpened() const { OnUnskippableVideoAdOpenedEvent.Raise(); }
    void OnUnskippableVideoAdClosed(bool finished) const;

private:
    std::unique_ptr<IUnskippableVideoAdHandler> unskippableVideoHandler;
    std::unique_ptr<IInterstitialAdHandler> interstitialAdHandler;
    std::optional<std::string> unskippableVideoAdID, interstitialAdID;  // from Init on
};

}  // namespace Kitebridge::Ads
