/*
 * Turns a delay in seconds into a platform notification with a fixed channel, colour and icon.
 * Each schedule call registers the channel before it uses it, so no separate setup call is needed
 * here; a cancel takes just the id.
 */
#include "kitebridge/notifications/NotificationHandlers.h"

#include "engine/time/Clock.h"
#include "platform/Notifications.h"

namespace Kitebridge::Notifications {

void NotificationHandlerAndroid::ScheduleNotification(const std::string& title, const std::string& text,
                                                      int notificationID, int delayInSeconds) {
    constexpr std::uint32_t kForestGreen = 0x228b22ff;
    const platform::Notifications::Channel channel{"0", "Default Channel", "Generic notifications", true};
    platform::notifications().RegisterChannel(channel);
    // The delay counts from this call: 90 sets the time a minute and a half ahead.
    platform::notifications().Schedule({.id = notificationID,
                                        .channel = channel.id,
                                        .title = title,
                                        .text = text,
                                        .fireTime = engine::Clock::Now().AddSeconds(delayInSeconds),
                                        .colorRgba = kForestGreen,
                                        .smallIcon = "default_icon",
                                        .autoCancel = true});
}

void NotificationHandlerAndroid::CancelNotification(int notificationID) {
    platform::notifications().Cancel(notificationID);
}

}  // namespace Kitebridge::Notifications
