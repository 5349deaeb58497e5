#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Kitebridge::Achievements {

class IAchievementHandler;

struct Achievement {
    std::string platformSpecificID, title, descriptionUnlocked, descriptionLocked;
    double progressPercent = 0;
    bool isIncremental = false;  // when false, only 0 and 100 count
};

struct AchievementConfigurationData {
    std::string id, idApple, idGoogle, idAmazon;
};

struct AchievementConfiguration : engine::Component {
    std::vector<AchievementConfigurationData> achievementData;
};

// Reports progress to the platform's game services under its ids, and remembers what they last said. One for the run.
class AchievementManager {
public:
    static AchievementManager instance;

    bool achievementsLoaded = false;
    engine::Event<> OnAchievementsLoadedEvent;

    void Init(const AchievementConfiguration& configuration);
    // The value is a percentage.
    void UpdateAchievement(std::string_view id, double value, bool addValues);
    // Null until the platform's achievements are loaded.
    const Achievement* GetAchievement(const std::string& id) const;
    void ResetAchievements() {}

    // The action runs once, after the next load of the platform's achievements.
    void Login(engine::Action loginAction);
    void Authenticate();
    void Logout();
    void ShowAchievementUI();

    static void DEBUG_addAchievements(AchievementConfiguration& configuration,
                                      std::vector<AchievementConfigurationData> achievements);

private:
    void CreateAchievementDict(const AchievementConfiguration& configuration);
    void OnAchievementsLoadedResponse(const std::vector<Achievement>& loaded);

    std::unique_ptr<IAchievementHandler> achievementHandler;
    std::map<std::string, Achievement> achievements;
    engine::Action LoginAction;
};

}  // namespace Kitebridge::Achievements
