/*
 * Declares the records that pair one game id with its id on each platform, and the manager that
 * uses them. Init turns the records into a table for the current platform and picks the handler
 * that the other public calls go to.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Kitebridge::Leaderboards {

class ILeaderboardHandler;

struct LeaderboardData {
    std::string id, idApple, idGoogle, idAmazon;
};

struct LeaderboardConfiguration : engine::Component {
    std::vector<LeaderboardData> leaderboardData;
};

// Submits scores to the platform's leaderboards and opens their screen. One for the run.
class LeaderboardManager {
public:
    static LeaderboardManager instance;

    void Init(const LeaderboardConfiguration& configuration, bool usesAchievements);
    void SubmitScore(const std::string& leaderboardID, std::int64_t score);
    void ShowLeaderboard(const std::string& leaderboardID);
    void ShowLeaderboards();

private:
    void SetupLeaderboardIDs(const LeaderboardConfiguration& configuration);
    void RequireKnown(const std::string& leaderboardID) const;
    // The reference points into leaderboardIDs and holds only until the next Init clears it.
    const std::string& PlatformID(const std::string& leaderboardID) const;

    std::unique_ptr<ILeaderboardHandler> leaderboardHandler;
    std::map<std::string, std::string> leaderboardIDs;
};

}  // namespace Kitebridge::Leaderboards
