#pragma once

#include <map>
#include <vector>

#include <sys/types.h>

#include "engine/base/Ref.h"
#include "platform/Device.h"
#include "platform/desktop/Desktop.h"

namespace platform {

class DeviceStore;

// A Linux desktop, or the phone that it was told to report.
class DesktopDevice : public Device, public engine::Tracked {
public:
    DesktopDevice(DesktopOptions options, std::shared_ptr<DeviceStore> store);

    bool online;
    int apiLevel = 34;
    bool offersStoreReview = false;
    std::vector<std::string> openedURLs;  // in a simulated run
    int storeReviewsShown = 0;
    bool quitRequested = false;

    Runtime runtime() const override;
    std::string model() const override;
    std::string operatingSystem() const override { return "Linux"; }
    std::string uniqueID() const override;
    std::string advertisingID() const override { return "00000000-0000-0000-0000-000000000000"; }
    int androidApiLevel() const override { return apiLevel; }
    std::string appVersion() const override;
    bool isDeveloperBuild() const override { return options_.developer; }

    bool isOnline() const override { return online; }
    engine::DateTime TrustedNow() override;

    void OpenURL(const std::string& url) override;
    void MoveToBackground() override;
    void Quit() override;

    bool CanRequestStoreReview() const override { return offersStoreReview; }
    void RequestStoreReview() override { ++storeReviewsShown; }

    // A desktop has no protected storage, so these last for the run only.
    std::string GetCredential(const std::string& name) const override;
    void SetCredential(const std::string& name, std::string value) override { credentials_[name] = std::move(value); }

private:
    // A page or a mail that the desktop's opener has yet to report on.
    struct Opener {
        pid_t child;
        std::string address;
    };

    engine::DateTime AnchorBoot();
    void ReapOpeners();

    DesktopOptions options_;
    std::shared_ptr<DeviceStore> store_;
    std::map<std::string, std::string> credentials_;
    engine::DateTime bootTime_;  // UTC
    std::vector<Opener> openers_;
};

}  // namespace platform
