/*
 * Starts the framework's services in a fixed order when the component is created. The platform is
 * settled first, then come GameCircle and the platform strings, which have no switch of their own,
 * and last the services whose flags are set. Each manager receives its configuration component
 * from this same object, except notifications, which need none.
 */
#include "kitebridge/KTBConfiguration.h"

#include "kitebridge/KTB.h"
#include "platform/GameServices.h"

namespace Kitebridge {

void KTBConfiguration::OnCreate() {
    if (!isInitialised) Init();
}

void KTBConfiguration::Init() {
    isInitialised = true;
    // This has to come first, because InitGameCircle decides by the platform.
    if (isAmazon) CurrentPlatform::instance().SetPlatformToAmazon();
    InitGameCircle();
    InitPlatformString();
    if (Achievements) InitAchievements();
    if (Leaderboards) InitLeaderboards();
    if (Ads) InitAds();
    if (Notifications) InitNotifications();
    if (Analytics) InitAnalytics();
}

void KTBConfiguration::InitGameCircle() const {
    if (CurrentPlatform::instance().platform != CurrentPlatform::FIREOS) {
        if (engine::Object* manager = engine::Scene::Find("AmazonGameCircleManager")) manager->Destroy();
    } else if (CloudSave || Achievements || Leaderboards) {
        // The arguments are in a different order from the test above; as all three are bool, the
        // compiler would not notice a swap.
        platform::gameServices().StartGameCircle(Leaderboards, Achievements, CloudSave);
    }
}

void KTBConfiguration::InitPlatformString() {
    KTB::platformString->Init(object().Get<PlatformString::PlatformStringConfiguration>());
}

void KTBConfiguration::InitAchievements() {
    KTB::achievements->Init(object().Get<Achievements::AchievementConfiguration>());
}

void KTBConfiguration::InitLeaderboards() {
    KTB::leaderboards->Init(object().Get<Leaderboards::LeaderboardConfiguration>(), Achievements);
}

void KTBConfiguration::InitAds() {
    auto& configuration = object().Get<Ads::AdConfiguration>();
    // The helper is created and stored before Init, so that the ad manager receives a
    // configuration that already refers to the live object.
    configuration.facebookAdsHelperGO = engine::Instantiate(configuration.facebookAdsHelper, engine::Scene::root());
    KTB::ads->Init(configuration);
}

void KTBConfiguration::InitNotifications() {
    KTB::notifications->Init();
}

void KTBConfiguration::InitAnalytics() {
    KTB::analytics->Init(object().Get<Analytics::AnalyticsConfiguration>());
}

}  // namespace Kitebridge
