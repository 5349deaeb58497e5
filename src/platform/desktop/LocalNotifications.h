#pragma once

#include <map>

#include "platform/Notifications.h"

namespace platform {

class DeviceStore;

// Keeps the queue that a phone would; a desktop shows none of it.
class LocalNotifications : public Notifications {
public:
    explicit LocalNotifications(std::shared_ptr<DeviceStore> store) : store_(std::move(store)) {}

    std::optional<std::string> openedWith;

    // By id, with their times, titles and texts.
    std::map<int, Notification> Queue() const;

    void RegisterChannel(const Channel& /*channel*/) override {}
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    std::optional<std::string> launchData() const override { return openedWith; }

private:
    std::shared_ptr<DeviceStore> store_;
};

}  // namespace platform
