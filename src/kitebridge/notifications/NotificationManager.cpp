/*
 * Picks the notification handler for the running platform in Init and forwards each request to it
 * unchanged. The handler lives in the single instance, and requests made before Init are dropped,
 * not kept for later.
 */
#include "kitebridge/notifications/NotificationManager.h"

#include "kitebridge/CurrentPlatform.h"
#include "kitebridge/HandlerCreator.h"
#include "kitebridge/notifications/NotificationHandlers.h"

namespace Kitebridge::Notifications {

NotificationManager NotificationManager::instance;

void NotificationManager::Init() {
    // Fire OS shares the Android handler, and the editor shares the iOS one, whose methods do
    // nothing.
    const HandlerTable<INotificationHandler> handler{
        {CurrentPlatform::IOS, HandlerCreator<NotificationHandlerIOS>::Create},
        {CurrentPlatform::ANDROID, HandlerCreator<NotificationHandlerAndroid>::Create},
        {CurrentPlatform::FIREOS, HandlerCreator<NotificationHandlerAndroid>::Create},
        {CurrentPlatform::EDITOR, HandlerCreator<NotificationHandlerIOS>::Create},
    };
    // Assigning destroys the handler of an earlier Init.
    notificationHandler = handler.at(CurrentPlatform::instance().platform)();
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                                               int delayInSeconds) {
    if (notificationHandler) notificationHandler->ScheduleNotification(title, text, notificationID, delayInSeconds);
}

void NotificationManager::CancelNotification(int notificationID) {
    if (notificationHandler) notificationHandler->CancelNotification(notificationID);
}

void NotificationManager::RequestNotificationPermission() {
    if (notificationHandler) notificationHandler->RequestNotificationPermission();
}

}  // namespace Kitebridge::Notifications
