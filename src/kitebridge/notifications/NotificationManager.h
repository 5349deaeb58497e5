#pragma once

#include <memory>
#include <string>

namespace Kitebridge::Notifications {

class INotificationHandler;

// Schedules and cancels local notifications by id; only Android and Fire OS show any. One for the run.
// The game goes through EngageNotifications::Schedule, which knows the player's option.
class NotificationManager {
public:
    static NotificationManager instance;

    void Init();
    void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                              int delayInSeconds);
    void CancelNotification(int notificationID);
    void RequestNotificationPermission();

private:
    std::unique_ptr<INotificationHandler> notificationHandler;
};

}  // namespace Kitebridge::Notifications
