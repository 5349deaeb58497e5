#pragma once

#include <string>

#include "engine/time/DateTime.h"
#include "platform/Platform.h"

namespace platform {

// The device that the game runs on, and what its system does for any app.
class Device {
public:
    enum class Runtime { Editor, IPhone, Android, Other };

    virtual ~Device() = default;

    virtual Runtime runtime() const = 0;
    virtual std::string model() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual std::string uniqueID() const = 0;
    virtual std::string advertisingID() const = 0;
    virtual int androidApiLevel() const = 0;
    virtual std::string appVersion() const = 0;
    virtual bool isDeveloperBuild() const = 0;

    virtual bool isOnline() const = 0;
    // Local time, on a clock that does not follow when the player sets the system's.
    virtual engine::DateTime TrustedNow() = 0;

    // A page (http, https, or one that comes with the game, by its path in the content folder) or a mail (mailto).
    virtual void OpenURL(const std::string& url) = 0;
    virtual void MoveToBackground() = 0;
    virtual void Quit() = 0;

    virtual bool CanRequestStoreReview() const = 0;
    virtual void RequestStoreReview() = 0;

    // Protected storage for tokens; empty when there is none of that name.
    virtual std::string GetCredential(const std::string& name) const = 0;
    virtual void SetCredential(const std::string& name, std::string value) = 0;
};

}  // namespace platform
