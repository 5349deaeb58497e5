/*
 * Translates the game's leaderboard ids into those of the current platform and hands the calls to
 * that platform's handler. Init creates the handler, fills the id table and then starts the
 * handler. SubmitScore and ShowLeaderboard check the id, look up its platform form and throw when
 * either step fails. The single instance holds both handler and table.
 */
#include "kitebridge/leaderboards/LeaderboardManager.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "kitebridge/CurrentPlatform.h"
#include "kitebridge/Errors.h"
#include "kitebridge/HandlerCreator.h"
#include "kitebridge/Utilities.h"
#include "kitebridge/leaderboards/LeaderboardHandlers.h"

namespace Kitebridge::Leaderboards {

LeaderboardManager LeaderboardManager::instance;

void LeaderboardManager::Init(const LeaderboardConfiguration& configuration, bool usesAchievements) {
    const HandlerTable<ILeaderboardHandler> handler{
        {CurrentPlatform::IOS, HandlerCreator<LeaderboardHandlerAppleGameCenter>::Create},
        {CurrentPlatform::ANDROID, HandlerCreator<LeaderboardHandlerGooglePlay>::Create},
        {CurrentPlatform::FIREOS, HandlerCreator<LeaderboardHandlerAmazonGameCircle>::Create},
        {CurrentPlatform::EDITOR, HandlerCreator<LeaderboardHandlerEditor>::Create},
    };
    leaderboardHandler = handler.at(CurrentPlatform::instance().platform)();
    SetupLeaderboardIDs(configuration);
    leaderboardHandler->Init(usesAchievements);
}

void LeaderboardManager::SetupLeaderboardIDs(const LeaderboardConfiguration& configuration) {
    // A second Init starts from an empty table, so ids of an earlier configuration don't linger.
    leaderboardIDs.clear();
    for (const LeaderboardData& record : configuration.leaderboardData) {
        AddConfigured(leaderboardIDs, record.id,
                      CurrentPlatform::instance().Choose(record.idApple, record.idGoogle, record.idAmazon));
    }
}

void LeaderboardManager::RequireKnown(const std::string& leaderboardID) const {
    if (leaderboardIDs.contains(leaderboardID)) return;
    throw ArgumentException("leaderboardID \"" + leaderboardID + "\" not found. Check LeaderboardConfiguration.",
                            "leaderboardID");
}

// Callers run RequireKnown first, since at() throws its own exception for an unknown id. A known
// id with an empty text for this platform ends in the configuration exception.
const std::string& LeaderboardManager::PlatformID(const std::string& leaderboardID) const {
    if (const std::string& id = leaderboardIDs.at(leaderboardID); !id.empty()) return id;
    throw MissingValueInConfigurationException(
        fmt::format(R"(leaderboardID "{}" for platform "{}" not found in LeaderboardConfiguration)", leaderboardID,
                    CurrentPlatform::instance().platform));
}

void LeaderboardManager::SubmitScore(const std::string& leaderboardID, std::int64_t score) {
    // Before Init a score is dropped without an exception, even for an unknown id or a negative
    // score.
    if (!leaderboardHandler) return;
    engine::Log::Info("leaderboardIDs: " + ToText(leaderboardIDs.contains(leaderboardID)));
    RequireKnown(leaderboardID);
    // Zero is accepted; -1 throws.
    if (score < 0) throw ArgumentException("score must be greater or equals 0", "score");
    leaderboardHandler->SubmitScore(PlatformID(leaderboardID), score);
}

// Before Init the table is empty, so RequireKnown throws before the null handler is reached.
void LeaderboardManager::ShowLeaderboard(const std::string& leaderboardID) {
    RequireKnown(leaderboardID);
    leaderboardHandler->ShowLeaderboard(PlatformID(leaderboardID));
}

void LeaderboardManager::ShowLeaderboards() {
    if (leaderboardHandler) leaderboardHandler->ShowLeaderboards();
}

}  // namespace Kitebridge::Leaderboards
