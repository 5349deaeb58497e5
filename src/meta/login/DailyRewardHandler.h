#pragma once

#include <array>
#include <string_view>

#include "engine/time/DateTime.h"

// The rules of the seven-day login reward: when it can be claimed, what it gives, and the reminder of the next jockey
// level. All that lasts is in the settings store.
class DailyRewardHandler {
public:
    static constexpr std::string_view DATE_IS_SAME_DAY = "DATE_IS_SAME_DAY";
    static constexpr std::string_view DATE_IS_NEXT_DAY = "DATE_IS_NEXT_DAY";
    static constexpr std::string_view USER_MISSED_A_DAY = "USER_MISSED_A_DAY";

    static constexpr int kDaysPerCycle = 7;
    static constexpr int maxPlayerLevel = 10;
    // By jockey level, from 1.
    static constexpr std::array<float, maxPlayerLevel> streakBonusPerc{0, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    static constexpr std::array<int, maxPlayerLevel> coinsPerLevelUp{0,    1000, 2000, 3000, 4000,
                                                                     5000, 6000, 7000, 8000, 9000};

    static inline bool firstStartUp = true;
    static inline bool useDebugDate = false;  // debugDate stands in for the clocks
    static engine::DateTime& debugDate();     // starts at the time of its first use

    // One of the three results above.
    static std::string_view CanGetDailyBonus();
    // Restates a claim of today or yesterday in the clock now in use, so that signing in or out costs and gains no day.
    static void ValidateDailyRewardLastTime();
    static void DailyRewardCollected();
    static void SetCurrentDate();

    // For each day: coins, but rewinds on the fourth and uses of five more cards on the seventh.
    static std::array<int, kDaysPerCycle> GetRewardIntsForLevel(int playerLevel);
    static void IncreasePlayerLevel();
    static void ResetDailyProgress();

    // Replaces the jockey reminder, and has the other reminders planned around it.
    static void ScheduleNotification();
    static bool WillScheduleNotification();
    static void RegisterNotification();
    static bool WillFireNotification();
};
