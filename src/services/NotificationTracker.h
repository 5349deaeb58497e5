#pragma once

#include "engine/Names.h"
#include "engine/time/DateTime.h"

// Reports which notification brought the player back, from a stored list of their fire dates.
// The first one stays for the whole run.
class NotificationTracker : public engine::Component {
public:
    static inline Ref<NotificationTracker> instance;

    // Records that the notification fires that many seconds from now.
    static void RegisterNotification(int id, int delay);

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Entry {
        int id;
        DateTime fireDate;
    };

    static void LoadData();
    static void SaveData();
    static void ClearRegisteredNotifications();
    static void TrackLastFiredNotification();
    static void TrackNotificationsEvent(const std::string& id);

    static inline bool isFirstStart = true;
    static inline std::vector<Entry> notificationTriggerDates;
};
