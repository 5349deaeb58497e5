/*
 * Declares the interface through which the game signs in to a provider, loads and reports
 * achievements, posts scores and opens the provider's own screens. Results come through callbacks
 * in a later frame, so a callback must not refer to local variables of the function that asked.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

// Achievements and leaderboards, by the ids of the active provider.
class GameServices {
public:
    enum class Provider { GameCenter, GooglePlay, GameCircle };
    using Done = std::function<void(bool success)>;

    struct Progress {
        std::string id;
        // Test for it with std::isnan: every ordering comparison with such a value is false, so
        // "percent >= 100" would not detect it.
        double percent = 0;  // not a number where the provider keeps no steps
        bool completed = false;
    };
    // Carries the texts only; the id ties it to the matching Progress, which is loaded separately.
    struct Description {
        std::string id, title, achieved, unachieved;
    };

    virtual ~GameServices() = default;

    virtual void Activate(Provider provider) = 0;
    virtual void StartGameCircle(bool supportsLeaderboards, bool supportsAchievements, bool supportsWhispersync) = 0;
    virtual void SignIn(Done onDone) = 0;
    virtual void SignOut() = 0;
    virtual bool isSignedIn() const = 0;

    virtual void LoadAchievements(std::function<void(const std::vector<Progress>&)> onDone) = 0;
    virtual void LoadDescriptions(std::function<void(const std::vector<Description>&)> onDone) = 0;
    virtual void ReportProgress(const std::string& id, double percent, Done onDone) = 0;
    virtual void ReportScore(const std::string& id, std::int64_t score, Done onDone) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace platform
