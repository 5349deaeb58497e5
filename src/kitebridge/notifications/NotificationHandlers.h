#pragma once

#include <string>

namespace Kitebridge::Notifications {

class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;

    virtual void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                                      int delayInSeconds) = 0;
    virtual void CancelNotification(int notificationID) = 0;
    virtual void RequestNotificationPermission() = 0;
};

// Android and Fire OS. Scheduling an id replaces it, and a cancel removes that id alone.
class NotificationHandlerAndroid : public INotificationHandler {
public:
    void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                              int delayInSeconds) override;
    void CancelNotification(int notificationID) override;
    void RequestNotificationPermission() override {}
};

// iOS and the editor show no notifications.
class NotificationHandlerIOS : public INotificationHandler {
public:
    void ScheduleNotification(const std::string&, const std::string&, int, int) override {}
    void CancelNotification(int) override {}
    void RequestNotificationPermission() override {}
};

}  // namespace Kitebridge::Notifications
