#pragma once

#include "kitebridge/CurrentPlatform.h"
#include "kitebridge/achievements/AchievementManager.h"
#include "kitebridge/ads/AdManager.h"
#include "kitebridge/analytics/AnalyticsHandlerAdjust.h"
#include "kitebridge/analytics/AnalyticsManager.h"
#include "kitebridge/leaderboards/LeaderboardManager.h"
#include "kitebridge/notifications/NotificationManager.h"
#include "kitebridge/platformstring/PlatformStringManager.h"

namespace Kitebridge {

// The hub through which the game reaches each service's one manager. A manager that KTBConfiguration has not started
// accepts every report and does nothing with it.
struct KTB {
    static Achievements::AchievementManager* const achievements;
    static Leaderboards::LeaderboardManager* const leaderboards;
    static Ads::AdManager* const ads;
    static Notifications::NotificationManager* const notifications;
    static PlatformString::PlatformStringManager* const platformString;
    static Analytics::AnalyticsManager* const analytics;
};

}  // namespace Kitebridge

// The three names that nearly every screen uses.
using Kitebridge::CurrentPlatform;
using Kitebridge::KTB;
using Kitebridge::Analytics::AnalyticsHandlerAdjust;
