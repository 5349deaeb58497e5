/*
 * Plans the local notifications that invite a player back. Fixed reminders come from a table,
 * while the sponsorship check and the daily reward depend on the player's progress. Both the
 * reminders and the check pass through Schedule, which applies the player's setting. Rescheduling
 * starts from the present moment, so calling it again pushes the reminders further into the
 * future.
 */
#include "services/EngageNotifications.h"

#include "engine/Names.h"
#include "kitebridge/KTB.h"
#include "map/SponsorshipHandler.h"
#include "meta/login/DailyRewardHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/EmojiHandler.h"

namespace {

struct Reminder {
    int id;
    int days;
    EngageNotifications::Words words;
};

constexpr int kSecondsPerDay = 86400;
// Higher than the table's last id, so that CancelNotifications clears the whole range from 0 to
// 12.
constexpr int kLastJockeyReminderID = 12;

// Ids must be unique and stay within that range, or cancelling would miss them.
constexpr Reminder kReminders[] = {
    {1, 1, {"The race is about to start!", " 🏇", "Your fellow jockeys are waiting!", " ➡"}},
    {2, 2, {"We missed you!", " 📅\t", "Time to play a relaxing game of Trotwell!", " 🏟"}},
    {3, 3, {"It's Daily Double time.", " 🕒", "Can you win 2 sequential races?  ", "🏇"}},
    {4, 7, {"Alerting all jockeys!", " 🐎", "Your horse is being called to the post!", " 📣"}},
    {5, 14, {"1st place!?", " 🥇", "Today's race is about to start! Will you be 1st?", " ➡"}},
    {6, 21, {"Look at them horses go!", " 🐎", "Get in on this solitaire action!", " 🃏"}},
    {7, 28, {"Win big!", " 🏦", "Time to win big at the track with Trotwell!", " 🏟"}},
};

// The ending is dropped where emojis cannot be shown, and the plain words remain.
std::string WithEnding(std::string_view words, std::string_view ending) {
    return std::string(words).append(EmojiHandler::EmojisShowable() ? ending : "");
}

}  // namespace

// Does nothing while notifications are turned off in the options.
void EngageNotifications::Schedule(int id, const Words& words, int delayInSeconds) {
    if (Settings::GetInt(PlayerPrefsKeys::OptionsNotificationsOn) == 0) return;
    KTB::notifications->ScheduleNotification(WithEnding(words.title, words.titleEnding),
                                             WithEnding(words.text, words.textEnding), id, delayInSeconds);
}

void EngageNotifications::ScheduleSponsorshipCheck(int delayInSeconds) {
    // Without a claimed purse there is no check to announce.
    if (!SponsorshipHandler::HasClaimedPurse()) return;
    Schedule(kSponsorshipCheckID, {"Cash your check!", " 💵", "Your sponsorship check is ready! Claim now!", " ➡"},
             delayInSeconds);
}

void EngageNotifications::ScheduleNotifications() {
    Log::Info("ScheduleNotifications");
    // Cancelling comes first and covers every id, so a reminder skipped below does not survive
    // from an earlier call.
    for (const Reminder& reminder : kReminders) KTB::notifications->CancelNotification(reminder.id);
    for (const Reminder& reminder : kReminders) {
        // The daily reward's own notification replaces the reminder of day one, sparing the player
        // two messages.
        const bool jockeyReminderHasTheDay = reminder.days == 1 && DailyRewardHandler::WillFireNotification();
        // Days become seconds: the reminder for day 7 waits 7 * 86400 = 604800.
        if (!jockeyReminderHasTheDay) Schedule(reminder.id, reminder.words, reminder.days * kSecondsPerDay);
    }
}

void EngageNotifications::RescheduleNotifications() {
    ScheduleNotifications();
    ScheduleSponsorshipCheck(SponsorshipHandler::GetRemainingSeconds());
    DailyRewardHandler::ScheduleNotification();
}

void EngageNotifications::CancelNotifications() {
    for (int id = 0; id <= kLastJockeyReminderID; ++id) KTB::notifications->CancelNotification(id);
    // The check has an id of its own and is cancelled separately from the range.
    KTB::notifications->CancelNotification(kSponsorshipCheckID);
}
