/*
 * Links the game's achievements to the platform's game services, and to a list in memory when run
 * in the editor. On a device the steps form a chain of callbacks: sign in, load the progress, load
 * the descriptions, then hand the finished list to the callback given to Init. A failed sign-in or
 * an empty list ends the chain, and the callback is not called. The Google Play, Game Center and
 * GameCircle handlers differ mainly in how they enter this chain.
 */
#include "kitebridge/achievements/AchievementHandlers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/settings/Settings.h"

namespace Kitebridge::Achievements {
namespace {

using engine::Bind, engine::Log, engine::Settings;
using platform::gameServices;
using Provider = platform::GameServices::Provider;

constexpr int kDoNotSignIn = -1;
constexpr double kComplete = 100;

}  // namespace

void AchievementHandlerEngineSocial::Init(Loaded callback) {
    Log::Info("ACHIEVEMENTS INIT");
    OnAchievementsLoadedCallback = std::move(callback);
    Authenticate();
}

void AchievementHandlerEngineSocial::Authenticate() {
    // OnAuthenticationFinished stores this value after any answer, so Authenticate asks only until
    // one has come. SignIn does not look at it and can still be called directly.
    if (Settings::GetInt(playerSocialLoginStatePPKey) != kDoNotSignIn) SignIn();
}

void AchievementHandlerEngineSocial::SignIn() {
    gameServices().SignIn(Bind(this, &AchievementHandlerEngineSocial::OnAuthenticationFinished));
}

void AchievementHandlerEngineSocial::OnAuthenticationFinished(bool success) {
    // Once signed in, a further answer is ignored, so the achievements are not loaded again. A
    // failed attempt leaves the flag unset and a later one can succeed.
    if (userAuthenticated) return;
    Settings::SetInt(playerSocialLoginStatePPKey, kDoNotSignIn);
    userAuthenticated = success;
    if (success) gameServices().LoadAchievements(Bind(this, &AchievementHandlerEngineSocial::OnAchievementsLoaded));
}

void AchievementHandlerEngineSocial::OnAchievementsLoaded(const std::vector<Progress>& list) {
    Log::Info("ACHIEVEMENTS LOADED");
    list.empty() ? Log::Info("Error: no achievements found") : LoadDescriptionsFor(list);
}

void AchievementHandlerEngineSocial::LoadDescriptionsFor(const std::vector<Progress>& list) {
    // Starting from an empty list keeps a second login from adding every achievement twice.
    loadedAchievements.clear();
    for (const Progress& progress : list) {
        // NaN marks an achievement without steps, which counts as 100 when completed and 0
        // otherwise. A percentage of 40 is kept as 40 and makes the achievement incremental.
        const bool hasSteps = !std::isnan(progress.percent);
        const double withoutSteps = progress.completed ? kComplete : 0;
        loadedAchievements.push_back({.platformSpecificID = progress.id,
                                      .progressPercent = hasSteps ? progress.percent : withoutSteps,
                                      .isIncremental = hasSteps});
    }
    gameServices().LoadDescriptions(Bind(this, &AchievementHandlerEngineSocial::OnAchievementDescriptionsLoaded));
}

void AchievementHandlerEngineSocial::OnAchievementDescriptionsLoaded(
    const std::vector<platform::GameServices::Description>& list) {
    for (const auto& description : list) {
        Achievement* achievement = FindAchievementForPlatformSpecificID(description.id);
        // Descriptions are matched by ID and those of unknown achievements are skipped. An
        // achievement that gets no description is still delivered, with empty texts.
        if (!achievement) continue;
        achievement->title = description.title;
        achievement->descriptionUnlocked = description.achieved;
        achievement->descriptionLocked = description.unachieved;
    }
    OnAchievementsLoadedCallback(loadedAchievements);
}

// The pointer leads into loadedAchievements, so it is good only until that list next changes. It
// is null for an unknown ID.
Achievement* AchievementHandlerEngineSocial::FindAchievementForPlatformSpecificID(const std::string& id) {
    const auto found = std::ranges::find(loadedAchievements, id, &Achievement::platformSpecificID);
    return found == loadedAchievements.end() ? nullptr : &*found;
}

void AchievementHandlerEngineSocial::UpdateAchievement(const std::string& id, double value, engine::Action OnSuccess) {
    // The lambda captures by value because the answer may come after this method has returned; id
    // is a reference that might be gone by then.
    gameServices().ReportProgress(id, value, [=](bool success) {
        if (success) OnSuccess();
        Log::Info(
            fmt::format("{} achievement of id: {} and value: {}", success ? "Report" : "Failed to report", id, value));
    });
}

void AchievementHandlerEngineSocial::ShowAchievements() {
    gameServices().ShowAchievements();
}

// Only selects the provider and keeps the callback; signing in waits for Login.
void AchievementHandlerGooglePlay::Init(Loaded callback) {
    OnAchievementsLoadedCallback = std::move(callback);
    gameServices().Activate(Provider::GooglePlay);
}

void AchievementHandlerGooglePlay::Login(Loaded callback) {
    // Running Init again puts the new callback in place before the sign-in can lead to it.
    Init(std::move(callback));
    SignIn();
}

void AchievementHandlerGooglePlay::Logout() {
    // Unless this is cleared, OnAuthenticationFinished would ignore the answer to the next login.
    userAuthenticated = false;
    gameServices().SignOut();
}

void AchievementHandlerGooglePlay::OnAchievementsLoaded(const std::vector<Progress>& list) {
    list.empty() ? Log::Info("No achievements found") : LoadDescriptionsFor(list);
}

void AchievementHandlerAppleGameCenter::Init(Loaded callback) {
    OnAchievementsLoadedCallback = std::move(callback);
    // Goes straight to SignIn, so the stored sign-in state does not hold it back.
    SignIn();
}

void AchievementHandlerAmazonGameCircle::Init(Loaded callback) {
    gameServices().Activate(Provider::GameCircle);
    SignIn();
    OnAchievementsLoadedCallback = std::move(callback);
}

void AchievementHandlerEditor::Init(Loaded callback) {
    std::vector<Achievement> list;
    for (const AchievementConfigurationData& record : achievementConfigurations) {
        const std::string number = std::to_string(list.size());
        list.push_back({record.idApple, "Debug Tile " + number, "[Unlocked] Debug Description " + number,
                        "[Locked] Debug Description " + number, 0, true});
        // The map holds its own copy, keyed by the Apple ID. UpdateAchievement changes that copy
        // and not the list passed to the callback, which runs before Init returns.
        achievements[record.idApple] = list.back();
    }
    callback(list);
}

void AchievementHandlerEditor::UpdateAchievement(const std::string& id, double value, engine::Action OnSuccess) {
    const auto found = achievements.find(id);
    // Progress cannot go down, and a refused update does not call OnSuccess. From 40, a value of
    // 30 is dropped, 40 is accepted again and 130 is stored as 100.
    if (found == achievements.end() || value < found->second.progressPercent) return;
    found->second.progressPercent = std::min(value, kComplete);
    OnSuccess();
}

void AchievementHandlerEditor::ShowAchievements() {
    Log::Info("No Achievement UI available in Editor");
}

}  // namespace Kitebridge::Achievements
