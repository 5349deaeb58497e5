#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "platform/Platform.h"

namespace platform {

// Local notifications, which outlive the run.
class Notifications {
public:
    struct Channel {
        std::string id, name, description;
        bool highImportance = false;
    };
    struct Notification {
        int id = 0;
        std::string channel, title, text;
        engine::DateTime fireTime;  // local
        std::uint32_t colorRgba = 0;
        std::string smallIcon;
        bool autoCancel = false;
    };

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    // Replaces one with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    // Whether it is still waiting or shown already.
    virtual void Cancel(int id) = 0;
    // The callback data of the notification that opened the game.
    virtual std::optional<std::string> launchData() const = 0;
};

}  // namespace platform
