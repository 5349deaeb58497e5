#pragma once

#include <string_view>

// The notifications that bring the player back. Nothing is scheduled while the player has them switched off.
class EngageNotifications {
public:
    static constexpr int kSponsorshipCheckID = 100;

    // The endings are emoji, for devices that can show them.
    struct Words {
        std::string_view title, titleEnding, text, textEnding;
    };

    // Replaces the seven reminders, due from a day to four weeks from now.
    static void ScheduleNotifications();
    // Those, the sponsorship check and the jockey reminder.
    static void RescheduleNotifications();
    static void CancelNotifications();

    // The one road by which the game schedules a notification.
    static void Schedule(int id, const Words& words, int delayInSeconds);
    static void ScheduleSponsorshipCheck(int delayInSeconds);
};
