#pragma once

#include "engine/scene/Component.h"

namespace Kitebridge {

// Starts the services that are switched on, from the configuration components on its object. Only the first one that
// is created in a run does anything.
class KTBConfiguration : public engine::Component {
public:
    bool CloudSave = false;
    bool Achievements = false, Leaderboards = false, Ads = false, Notifications = false, Analytics = false;
    bool isAmazon = false;  // a Fire OS build

    void OnCreate() override;

private:
    static inline bool isInitialised = false;

    void Init();
    void InitGameCircle() const;
    void InitPlatformString();
    void InitAchievements();
    void InitLeaderboards();
    void InitAds();
    static void InitNotifications();
    void InitAnalytics();
};

}  // namespace Kitebridge
