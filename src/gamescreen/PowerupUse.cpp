/*
 * Picks the price band from the highest unlocked level and reports uses of priced controls, as
 * attribution events and as analytics events tagged with the level.
 */
#include "gamescreen/PowerupUse.h"

#include <algorithm>

#include "engine/settings/Settings.h"
#include "kitebridge/KTB.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"

namespace PowerupUse {

int PriceBand() {
    return CoinAmounts::GetLevelThreshold(UserData::GetHighestUnlockedLevelID());
}

void Track(int earlierUses, std::initializer_list<std::string_view> events) {
    // With three events, 0 earlier uses send the first and 7 send the third. The list must not be
    // empty.
    KTB::analytics->TrackEvent(events.begin()[std::clamp(earlierUses, 0, int(events.size()) - 1)]);
}

void LogForLevel(std::string_view eventName) {
    const int level = engine::Settings::GetInt(PlayerPrefsKeys::LastPlayedLevel);
    FirebaseEventCreator::LogEvent(eventName, FirebaseEventCreator::Parameter{"level", std::to_string(level)});
}

}  // namespace PowerupUse
