/*
 * Puts one interface over the different achievement services, with a shared base for the phone
 * platforms and a separate simulation for the editor. The manager creates the handler that fits
 * the current platform, passes it a callback through Init and from then on talks to it through the
 * interface. Loaded achievements travel back through that callback, which the manager also hands
 * to Login. The phone handlers differ from their base by overriding Init and a few other methods.
 */
#pragma once

#include "kitebridge/achievements/AchievementManager.h"
#include "platform/GameServices.h"

namespace Kitebridge::Achievements {

// One platform's achievements. Ids are always the platform's own.
class IAchievementHandler : public engine::Tracked {
public:
    using Loaded = std::function<void(const std::vector<Achievement>&)>;

    // The manager treats each run of the callback as a fresh load and replaces its matching
    // records whole, so the callback needs complete records.
    virtual void Init(Loaded callback) = 0;
    virtual void ShowAchievements() = 0;
    // The value is the final percentage: the manager has already added earlier progress where that
    // was asked for.
    virtual void UpdateAchievement(const std::string& id, double value, engine::Action OnSuccess) = 0;
    virtual void Login(Loaded callback) = 0;
    virtual void Logout() = 0;
    virtual void Authenticate() = 0;
};

// What the three phone platforms share.
class AchievementHandlerEngineSocial : public IAchievementHandler {
public:
    void Init(Loaded callback) override;
    void ShowAchievements() override;
    void UpdateAchievement(const std::string& id, double value, engine::Action OnSuccess) override;
    // Does not run the callback, so an action waiting in the manager stays there until a list
    // arrives by way of Init's callback.
    void Login(Loaded /*callback*/) override {}
    void Logout() override {}
    // Signs in unasked, but only until a sign-in of this install has finished once.
    void Authenticate() override;

protected:
    using Progress = platform::GameServices::Progress;

    void SignIn();
    virtual void OnAuthenticationFinished(bool success);
    virtual void OnAchievementsLoaded(const std::vector<Progress>& list);
    void LoadDescriptionsFor(const std::vector<Progress>& list);
    virtual void OnAchievementDescriptionsLoaded(const std::vector<platform::GameServices::Description>& list);
    virtual Achievement* FindAchievementForPlatformSpecificID(const std::string& id);

    static constexpr std::string_view playerSocialLoginStatePPKey = "playerSocialLoginState";

    Loaded OnAchievementsLoadedCallback;
    std::vector<Achievement> loadedAchievements;
    bool userAuthenticated = false;
};

class AchievementHandlerGooglePlay : public AchievementHandlerEngineSocial {
public:
    void Init(Loaded callback) override;
    void Login(Loaded callback) override;
    void Logout() override;

protected:
    void OnAchievementsLoaded(const std::vector<Progress>& list) override;
};

// Signs in at every start, and never loads the platform's list.
class AchievementHandlerAppleGameCenter : public AchievementHandlerEngineSocial {
public:
    void Init(Loaded callback) override;

protected:
    // Success sticks: after one successful sign-in a later failure leaves the flag true.
    void OnAuthenticationFinished(bool success) override { userAuthenticated = userAuthenticated || success; }
    void OnAchievementsLoaded(const std::vector<Progress>& /*list*/) override {}
};

class AchievementHandlerAmazonGameCircle : public AchievementHandlerEngineSocial {
public:
    void Init(Loaded callback) override;
};

// Only simulates.
class AchievementHandlerEditor : public IAchievementHandler {
public:
    // The manager fills this between creating the handler and calling Init.
    std::vector<AchievementConfigurationData> achievementConfigurations;

    void Init(Loaded callback) override;
    void ShowAchievements() override;
    void UpdateAchievement(const std::string& id, double value, engine::Action OnSuccess) override;
    void Login(Loaded /*callback*/) override {}
    void Logout() override {}
    void Authenticate() override {}

private:
    std::map<std::string, Achievement> achievements;
};

}  // namespace Kitebridge::Achievements
