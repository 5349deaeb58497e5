/*
 * Keeps the achievement records under the game's own ids and translates between those and the
 * platform's. Init picks the handler for the current platform and builds the records. Updates go
 * out under the platform's id, while loaded lists come back through OnAchievementsLoadedResponse,
 * which overwrites the matching records, opens GetAchievement and releases the action left by
 * Login. Before Init there is no handler, and nothing is sent.
 */
#include "kitebridge/achievements/AchievementManager.h"

#include "engine/base/Log.h"
#include "kitebridge/CurrentPlatform.h"
#include "kitebridge/Errors.h"
#include "kitebridge/HandlerCreator.h"
#include "kitebridge/Utilities.h"
#include "kitebridge/achievements/AchievementHandlers.h"

namespace Kitebridge::Achievements {

using engine::Log;

AchievementManager AchievementManager::instance;

void AchievementManager::Init(const AchievementConfiguration& configuration) {
    const HandlerTable<IAchievementHandler> handler{
        {CurrentPlatform::IOS, HandlerCreator<AchievementHandlerAppleGameCenter>::Create},
        {CurrentPlatform::ANDROID, HandlerCreator<AchievementHandlerGooglePlay>::Create},
        {CurrentPlatform::FIREOS, HandlerCreator<AchievementHandlerAmazonGameCircle>::Create},
        {CurrentPlatform::EDITOR, HandlerCreator<AchievementHandlerEditor>::Create},
    };
    achievementsLoaded = false;
    achievementHandler = handler.at(CurrentPlatform::instance().platform)();
    if (auto* editor = dynamic_cast<AchievementHandlerEditor*>(achievementHandler.get()))
        editor->achievementConfigurations = configuration.achievementData;
    // The records must exist before the handler starts: a list that arrives during its Init would
    // otherwise find nothing to match.
    CreateAchievementDict(configuration);
    achievementHandler->Init(std::bind_front(&AchievementManager::OnAchievementsLoadedResponse, this));
}

void AchievementManager::CreateAchievementDict(const AchievementConfiguration& configuration) {
    achievements.clear();
    for (const AchievementConfigurationData& record : configuration.achievementData) {
        AddConfigured(achievements, record.id,
                      {CurrentPlatform::instance().Choose(record.idApple, record.idGoogle, record.idAmazon)});
    }
}

void AchievementManager::UpdateAchievement(std::string_view id, double value, bool addValues) {
    if (!achievementHandler) return;
    // An id that was not configured throws std::out_of_range here.
    Achievement& achievement = achievements.at(std::string(id));
    if (addValues) value += achievement.progressPercent;
    achievementHandler->UpdateAchievement(achievement.platformSpecificID, value, [] {});
    // Incremental achievements remember the sum without waiting for the platform to confirm it.
    // With 40 stored, adding 25 sends and stores 65, and adding 25 again sends 90. For the others
    // the stored value stays as it was.
    if (achievement.isIncremental) achievement.progressPercent = value;
}

void AchievementManager::OnAchievementsLoadedResponse(const std::vector<Achievement>& loaded) {
    Log::Info("OnAchievementsLoadedResponse");
    for (const Achievement& fromPlatform : loaded) {
        for (auto& [id, achievement] : achievements) {
            // The search goes on after a match, so two game ids that share a platform id are both
            // updated. The whole record is replaced, including progress counted locally.
            if (achievement.platformSpecificID == fromPlatform.platformSpecificID) achievement = fromPlatform;
        }
    }
    // Set before the event, so that a listener can already call GetAchievement.
    achievementsLoaded = true;
    OnAchievementsLoadedEvent.Raise();
    Log::Info(LoginAction ? "LoginAction: waiting" : "LoginAction: ");
    // The member is emptied before the action runs, so an action that itself calls Login does not
    // lose the new one.
    if (LoginAction) std::exchange(LoginAction, nullptr)();
}

const Achievement* AchievementManager::GetAchievement(const std::string& id) const {
    Log::Info("achievementsLoaded = " + ToText(achievementsLoaded));
    // Comes before the other checks, so while nothing is loaded even an unknown id gives null and
    // no exception.
    if (!achievementsLoaded) return nullptr;
    if (!achievements.contains(id))
        throw ArgumentException("Achievement for " + id + " not found. Check AchievementsConfiguration.", "id");
    if (achievements.at(id).platformSpecificID.empty()) {
        throw MissingValueInConfigurationException("No platformSpecificID found for achievement " + id +
                                                   ". Check AchievementsConfiguration.");
    }
    // The pointer leads into the map: a later load changes what it shows, and another Init
    // invalidates it.
    return &achievements.at(id);
}

void AchievementManager::Login(engine::Action loginAction) {
    LoginAction = std::move(loginAction);
    if (achievementHandler)
        achievementHandler->Login(std::bind_front(&AchievementManager::OnAchievementsLoadedResponse, this));
}

void AchievementManager::Authenticate() {
    if (achievementHandler) achievementHandler->Authenticate();
}

void AchievementManager::Logout() {
    if (achievementHandler) achievementHandler->Logout();
}

void AchievementManager::ShowAchievementUI() {
    if (achievementHandler) achievementHandler->ShowAchievements();
}

void AchievementManager::DEBUG_addAchievements(AchievementConfiguration& configuration,
                                               std::vector<AchievementConfigurationData> achievements) {
    for (AchievementConfigurationData& record : achievements) record.idApple = record.id;
    // Appended back to front, so a, b is added as b, a. Init reads the configuration, so additions
    // made after it have no effect until the next Init.
    configuration.achievementData.insert(configuration.achievementData.end(), achievements.rbegin(),
                                         achievements.rend());
}

}  // namespace Kitebridge::Achievements
