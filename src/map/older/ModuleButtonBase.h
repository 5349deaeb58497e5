#pragma once

#include <array>

#include "engine/Names.h"

class LevelImageSwitcher;
class LevelLayouts;
class LevelSelection;

// What the two buttons of the older map layouts share: a numbered module, six to a track, with its stars, its
// collectible card and the animations that follow a level. Its object carries a Button too.
class ModuleButtonBase : public engine::Component {
public:
    static constexpr int kModulesPerTrack = 6;

    int ID = 0;
    Ref<Text> ModuleNumberText, ModuleNameText, trophyText;
    Ref<Object> Stars0, Star1, Star2, Star3;
    Ref<Object> PlayerIcon, Sunburst;
    Ref<LevelImageSwitcher> playerIconSwitcher;
    Ref<Object> ItemIcon_Coins, ItemIcon_Wildcard;
    float overlaySaturation = 0.4f;  // the brightness of a locked module

    void ModuleButtonPressed();
    void ContinueButtonPressed();
    virtual void StartLevel() = 0;
    void UpdatePlayerImage();

    virtual void ShowStarAnimation();
    void ShowProgressStarAnimation();
    void ShowTrackFinishedAnimation();
    void InAnimateStar(Object& star, float delay);

    void OnCreate() override;

protected:
    struct Collectibles {
        bool coin = false, wild = false, sprint = false;
    };

    // The scale that the button rests at.
    explicit ModuleButtonBase(float normalScale) : normalScale(normalScale) {}

    // The sound and whatever else goes with star 1, 2 or 3.
    virtual void AccompanyStar(int star, float delay) = 0;
    virtual void LoadLevel();

    void ShowNumberAndName(int number);
    // A module spans three layouts.
    Collectibles CollectiblesOf(int number, bool bonus) const;
    int ShowStars();
    static void PlayStarSound(int star, float delay);
    static void PopIn(Object& object, float delay);
    void AnimateUnlock(float delay);
    void PulseAt(float delay, float scale, float time);
    Vec2 OnTheMap(Vec2 position, Vec2 offset) const;
    Sequence GetCoinsForStar(float delay, Vec2 position, int coins);
    // Once every button of the scene has read the news of the last race in its start step, it is spent, as on the
    // map: none of it is left for the next map scene.
    static Sequence SpendTheNewsAtEndOfFrame();

    Ref<LevelSelection> levelSelection;
    Ref<LevelLayouts> levelLayouts;

private:
    static constexpr std::array<const char*, kModulesPerTrack> moduleNames{"FINAL",   "QUALIFIER", "ROUND 1",
                                                                           "ROUND 2", "ROUND 3",   "ROUND 4"};

    float normalScale;
};
