/*
 * Keeps the notification queue in the device store, one entry per id, whose value is three lines:
 * the fire time in ticks, the title and the text. Queue() takes the lines by position, so it and
 * Schedule() must agree on their order.
 */
#include "platform/desktop/LocalNotifications.h"

#include "engine/text/Strings.h"
#include "platform/desktop/DeviceStore.h"

namespace platform {
namespace {
const std::string kPrefix = "notification/";
}

void LocalNotifications::Schedule(const Notification& notification) {
    store_->Set(kPrefix + std::to_string(notification.id),
                std::to_string(notification.fireTime.ticks) + '\n' + notification.title + '\n' + notification.text);
}

void LocalNotifications::Cancel(int id) {
    // The empty value marks the id as cancelled: it splits into fewer than three lines, so Queue()
    // passes over it.
    store_->Set(kPrefix + std::to_string(id), "");
}

std::map<int, Notifications::Notification> LocalNotifications::Queue() const {
    std::map<int, Notification> queue;
    for (const auto& [key, value] : store_->WithPrefix(kPrefix)) {
        const std::optional<int> id = engine::ParseInt(key);
        const std::vector<std::string> lines = engine::Split(value, '\n');
        if (!id || lines.size() < 3) continue;
        queue[*id] = {
            .id = *id, .title = lines[1], .text = lines[2], .fireTime = {std::strtoll(lines[0].c_str(), nullptr, 10)}};
    }
    return queue;
}

}  // namespace platform
