/*
 * Passes leaderboard calls to the game services on phones and to the log in the editor. Unless
 * achievements are in use, a phone handler's Init starts a sign-in whose result comes back through
 * a bound callback and is kept in userAuthenticated. Submitting and showing don't look at that
 * flag and go straight to the service.
 */
#include "kitebridge/leaderboards/LeaderboardHandlers.h"

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "platform/GameServices.h"

namespace Kitebridge::Leaderboards {

using engine::Bind, engine::Log;
using platform::gameServices;
using Provider = platform::GameServices::Provider;

void LeaderboardHandlerEngineSocial::Init(bool usesAchievements) {
    if (usesAchievements) return;
    gameServices().Activate(Provider::GooglePlay);
    SignIn();
}

void LeaderboardHandlerEngineSocial::SignIn() {
    gameServices().SignIn(Bind(this, &LeaderboardHandlerEngineSocial::OnAuthenticationFinished));
}

void LeaderboardHandlerEngineSocial::OnAuthenticationFinished(bool success) {
    // The first success is kept: a failure after it changes nothing, while a success after a
    // failure still counts.
    if (userAuthenticated) return;
    userAuthenticated = success;
    if (!success) Log::Warning("Failed to authenticate");
}

void LeaderboardHandlerEngineSocial::SubmitScore(const std::string& leaderboardID, std::int64_t score) {
    gameServices().ReportScore(leaderboardID, score,
                               Bind(this, &LeaderboardHandlerEngineSocial::OnSubmitScoreFinished));
}

void LeaderboardHandlerEngineSocial::ShowLeaderboards() {
    gameServices().ShowLeaderboards();
}

void LeaderboardHandlerAmazonGameCircle::Init(bool usesAchievements) {
    // Comes before the test, so GameCircle is activated even when the handler leaves the sign-in
    // to achievements.
    gameServices().Activate(Provider::GameCircle);
    if (!usesAchievements) SignIn();
}

void LeaderboardHandlerEditor::SubmitScore(const std::string& leaderboardID, std::int64_t score) {
    Log::Info("SubmitScore " + std::to_string(score) + " to leaderboard: " + leaderboardID);
}

void LeaderboardHandlerEditor::ShowLeaderboard(const std::string& leaderboardID) {
    Log::Info("ShowLeaderboard " + leaderboardID + " (Leaderboard UI not available in editor)");
}

void LeaderboardHandlerEditor::ShowLeaderboards() {
    Log::Info("Leaderboard UI not available in editor");
}

}  // namespace Kitebridge::Leaderboards
