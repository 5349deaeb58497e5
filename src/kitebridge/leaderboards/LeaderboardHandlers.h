#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Kitebridge::Leaderboards {

// One platform's leaderboards. Ids are always the platform's own.
class ILeaderboardHandler : public engine::Tracked {
public:
    // With achievements in use, that service signs the player in.
    virtual void Init(bool usesAchievements) = 0;
    virtual void SubmitScore(const std::string& leaderboardID, std::int64_t score) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardID) = 0;
    virtual void ShowLeaderboards() = 0;
};

// What the three phone platforms share.
class LeaderboardHandlerEngineSocial : public ILeaderboardHandler {
public:
    void Init(bool usesAchievements) override;
    void SubmitScore(const std::string& leaderboardID, std::int64_t score) override;
    void ShowLeaderboard(const std::string& /*leaderboardID*/) override { ShowLeaderboards(); }
    void ShowLeaderboards() override;

protected:
    void SignIn();
    virtual void OnAuthenticationFinished(bool success);
    virtual void OnSubmitScoreFinished(bool /*success*/) {}

    bool userAuthenticated = false;
};

class LeaderboardHandlerAppleGameCenter : public LeaderboardHandlerEngineSocial {};

class LeaderboardHandlerGooglePlay : public LeaderboardHandlerEngineSocial {};

class LeaderboardHandlerAmazonGameCircle : public LeaderboardHandlerEngineSocial {
public:
    void Init(bool usesAchievements) override;
};

// Only logs.
class LeaderboardHandlerEditor : public ILeaderboardHandler {
public:
    void Init(bool /*usesAchievements*/) override {}
    void SubmitScore(const std::string& leaderboardID, std::int64_t score) override;
    void ShowLeaderboard(const std::string& leaderboardID) override;
    void ShowLeaderboards() override;
};

}  // namespace Kitebridge::Leaderboards
