/*
 * Decides whether a daily reward is due, computes the rewards of a level and keeps the reminder
 * for the next visit up to date. The state lives in Settings: the last claim, the clock it was
 * taken from, the progress and the reminder's fire date. CanGetDailyBonus first converts the last
 * claim if the clock in use has changed, then compares calendar days. DailyRewardCollected stores
 * the claim and reschedules from the progress saved by then, so new progress must be written
 * before it is called.
 */
#include "meta/login/DailyRewardHandler.h"

#include <fmt/core.h>

#include "engine/Names.h"
#include "engine/time/Clock.h"
#include "kitebridge/KTB.h"
#include "platform/Device.h"
#include "profile/DateParser.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/StoredCounts.h"
#include "profile/UserData.h"
#include "services/EngageNotifications.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/CountdownHelper.h"

namespace {

using Keys = PlayerPrefsKeys;

constexpr int kSecondsPerDay = 86400;
constexpr int kOneDayEngagementID = 1;
// The jockey reminders, from five visits left to one.
constexpr int kFirstReminderID = 8, kLastReminderID = 12;

DateTime Today() {
    return DailyRewardHandler::useDebugDate ? DailyRewardHandler::debugDate() : CountdownHelper::GetCurrentTime();
}

DateTime LastClaim() {
    return DateParser::Parse(Settings::GetString(Keys::DailyRewardLastTime));
}

void SetLastClaim(DateTime time) {
    Settings::SetString(Keys::DailyRewardLastTime, time.ToUSString());
}

// Times of day are dropped: from 23:59 to 00:01 counts as one day. The result is negative when the
// second date is earlier.
int CalendarDaysBetween(DateTime from, DateTime to) {
    return int((to.date() - from.date()).totalDays());
}

void TrackJockeyLevel(int level) {
    using Adjust = AnalyticsHandlerAdjust;
    const std::array eventsFromLevel2{
        Adjust::Level_2_Horse_Jockey, Adjust::Level_3_Horse_Jockey, Adjust::Level_4_Horse_Jockey,
        Adjust::Level_5_Horse_Jockey, Adjust::Level_6_Horse_Jockey, Adjust::Level_7_Horse_Jockey,
        Adjust::Level_8_Horse_Jockey, Adjust::Level_9_Horse_Jockey, Adjust::Level_10_Horse_Jockey};
    FirebaseEventCreator::LogEvent("horse_jockey_levels",
                                   FirebaseEventCreator::Parameter{"horse_jockey_levels", std::to_string(level)});
    // Level 2 maps to index 0 and level 10 to index 8, the last entry, so maxPlayerLevel must not
    // go beyond 10.
    if (level >= 2 && level <= DailyRewardHandler::maxPlayerLevel)
        KTB::analytics->TrackEvent(eventsFromLevel2.at(level - 2));
}

// Call this only when WillScheduleNotification holds. A progress of 2 leaves five visits and takes
// id 8; a progress of 6 leaves one visit and takes id 12.
void ScheduleJockeyReminder() {
    const int visits = DailyRewardHandler::kDaysPerCycle - Settings::GetInt(Keys::DailyRewardProgress);
    const std::string text = fmt::format("Only {} {} left to claim your Level {} horse & jockey!", visits,
                                         visits == 1 ? "visit" : "visits", UserData::GetJockeyLevel() + 1);
    EngageNotifications::Schedule(kLastReminderID + 1 - visits, {"Jockey upgrade!", " \U0001F3C7", text, ""},
                                  kSecondsPerDay);
}

}  // namespace

// The date is read from the device on the first call and then stands still; callers can change it
// through the reference.
DateTime& DailyRewardHandler::debugDate() {
    static DateTime date = platform::device().TrustedNow();
    return date;
}

std::string_view DailyRewardHandler::CanGetDailyBonus() {
    if (Settings::GetString(Keys::DailyRewardLastTime).empty()) return DATE_IS_NEXT_DAY;
    ValidateDailyRewardLastTime();
    const DateTime last = LastClaim(), now = Today();
    const int days = CalendarDaysBetween(last, now);
    // A date before the last claim counts as the same day within one year, so setting the clock
    // back by a few days earns nothing.
    if (days <= 0 && now.year() == last.year()) return DATE_IS_SAME_DAY;
    return days == 1 ? DATE_IS_NEXT_DAY : USER_MISSED_A_DAY;
}

// A claim is stored in the time of the device or of the backend, and the two may disagree about
// the date. After a switch, the claim's age is measured on its own clock and carried over if it is
// 0 or 1 days: one made yesterday becomes yesterday on the new clock. Older claims keep their
// date, and the flag is updated either way.
void DailyRewardHandler::ValidateDailyRewardLastTime() {
    const bool usesBackend = CountdownHelper::UsesBackendTime();
    const bool claimedOnBackend = Settings::GetInt(Keys::DailyRewardLastTimeFromPlayFab) == 1;
    if (usesBackend == claimedOnBackend) return;

    const DateTime nowOnClaimsClock = claimedOnBackend
                                          ? Clock::Now().AddSeconds(-Settings::GetFloat(Keys::PlayFabServerTimeOffset))
                                          : platform::device().TrustedNow();
    const int daysAgo = CalendarDaysBetween(LastClaim(), nowOnClaimsClock);
    if (daysAgo == 0 || daysAgo == 1) SetLastClaim(CountdownHelper::GetCurrentTime().AddDays(-daysAgo));
    Settings::SetInt(Keys::DailyRewardLastTimeFromPlayFab, usesBackend);
}

void DailyRewardHandler::DailyRewardCollected() {
    SetLastClaim(Today());
    Settings::SetInt(Keys::DailyRewardLastTimeFromPlayFab, CountdownHelper::UsesBackendTime());
    ScheduleNotification();
}

// Takes effect once, while firstStartUp is set. It makes today count as claimed, so the first
// reward comes a day later.
void DailyRewardHandler::SetCurrentDate() {
    if (std::exchange(firstStartUp, false)) SetLastClaim(Today());
}

// One entry per day of the cycle, with rewinds fourth and more cards last. Level 1 gives 1000,
// 1250, 1500, 1, 3000, 3500 and 1.
std::array<int, DailyRewardHandler::kDaysPerCycle> DailyRewardHandler::GetRewardIntsForLevel(int playerLevel) {
    const int rewinds = playerLevel == 1 ? 1 : playerLevel <= 7 ? 2 : 3;
    const int moreCards = playerLevel <= 2 ? 1 : 2;
    return {100 * playerLevel + 900,
            150 * playerLevel + 1100,
            250 * playerLevel + 1250,
            rewinds,
            300 * playerLevel + 2700,
            500 * playerLevel + 3000,
            moreCards};
}

void DailyRewardHandler::IncreasePlayerLevel() {
    TrackJockeyLevel(AddToStoredCount(Keys::PlayerLevel, 1));
}

void DailyRewardHandler::ResetDailyProgress() {
    Settings::SetInt(Keys::DailyRewardProgress, 0);
}

// Old reminders and the fire date are cleared first, so nothing stale remains if the player no
// longer qualifies or has notifications off. The engagement notifications are scheduled last, when
// the fire date is settled.
void DailyRewardHandler::ScheduleNotification() {
    for (int id = kFirstReminderID; id <= kLastReminderID; ++id) KTB::notifications->CancelNotification(id);
    Settings::SetString(Keys::DailyRewardNotificationFireDate, "");
    if (WillScheduleNotification() && Settings::GetInt(Keys::OptionsNotificationsOn) == 1) {
        KTB::notifications->CancelNotification(kOneDayEngagementID);
        ScheduleJockeyReminder();
        RegisterNotification();
    }
    EngageNotifications::ScheduleNotifications();
}

bool DailyRewardHandler::WillScheduleNotification() {
    const int progress = Settings::GetInt(Keys::DailyRewardProgress);
    return UserData::GetJockeyLevel() < maxPlayerLevel && progress >= 2 && progress < kDaysPerCycle;
}

// Uses the same one-day wait as the reminder itself, and the same clock that WillFireNotification
// compares with.
void DailyRewardHandler::RegisterNotification() {
    Settings::SetString(Keys::DailyRewardNotificationFireDate, Clock::Now().AddSeconds(kSecondsPerDay).ToUSString());
}

// False with no date stored, and again once the stored time has been reached.
bool DailyRewardHandler::WillFireNotification() {
    const std::string fireDate = Settings::GetString(Keys::DailyRewardNotificationFireDate);
    return !fireDate.empty() && WholeSeconds(DateParser::Parse(fireDate) - Clock::Now()) > 0;
}
