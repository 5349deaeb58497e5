/*
 * Points the hub at the managers' static objects. Only their addresses are taken, so these
 * pointers do not depend on the order in which the managers are constructed.
 */
#include "kitebridge/KTB.h"

namespace Kitebridge {

Achievements::AchievementManager* const KTB::achievements = &Achievements::AchievementManager::instance;
Leaderboards::LeaderboardManager* const KTB::leaderboards = &Leaderboards::LeaderboardManager::instance;
Ads::AdManager* const KTB::ads = &Ads::AdManager::instance;
Notifications::NotificationManager* const KTB::notifications = &Notifications::NotificationManager::instance;
PlatformString::PlatformStringManager* const KTB::platformString = &PlatformString::PlatformStringManager::instance;
Analytics::AnalyticsManager* const KTB::analytics = &Analytics::AnalyticsManager::instance;

}  // namespace Kitebridge
