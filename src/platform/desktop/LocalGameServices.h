/*
 * Declares game services that run on a DeviceStore shared with its other users. Activate chooses
 * whose ids are used in reports and loaded lists, with Game Center as the default. The public
 * fields let a caller steer the sign-in and see what was called.
 */
#pragma once

#include "platform/Config.h"
#include "platform/GameServices.h"

namespace platform {

// Enough here, since a shared_ptr can hold an incomplete type.
class DeviceStore;

// Keeps each achievement's and leaderboard's best on this machine. Like a phone, it remembers the sign-in.
class LocalGameServices : public GameServices {
public:
    // The store must not be null: the methods use it unchecked.
    explicit LocalGameServices(std::shared_ptr<DeviceStore> store) : store_(std::move(store)) {}

    // Read when the posted answer runs, not when SignIn is called.
    bool refusesSignIn = false;
    // Counts refused attempts too.
    int signIns = 0;
    bool gameCircleStarted = false;

    // By the game's own id.
    double Best(const std::string& id) const;

    void Activate(Provider provider) override { provider_ = provider; }
    void StartGameCircle(bool, bool, bool) override { gameCircleStarted = true; }
    void SignIn(Done onDone) override;
    void SignOut() override;
    bool isSignedIn() const override;

    void LoadAchievements(std::function<void(const std::vector<Progress>&)> onDone) override;
    void LoadDescriptions(std::function<void(const std::vector<Description>&)> onDone) override;
    // Takes the active provider's id, unlike Best.
    void ReportProgress(const std::string& id, double percent, Done onDone) override;
    void ReportScore(const std::string& id, std::int64_t score, Done onDone) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

private:
    const std::string& ProviderID(const Config::Record& record) const;
    void Report(const std::string& section, const std::string& providerID, double value, const Done& onDone);

    std::shared_ptr<DeviceStore> store_;
    Provider provider_ = Provider::GameCenter;
};

}  // namespace platform
