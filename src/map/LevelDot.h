#pragma once

#include "engine/Names.h"

class LevelLayouts;
class LevelSelection;
enum class HapticKind;

// One level on a map: its number, stars and what waits in it. Its object has a button and the tag "MapDot". It takes
// its looks from the stored progress whenever the scene starts.
class LevelDot : public engine::Component {
public:
    enum class State { Locked, Unlocked, ChallengeCompleted };
    enum class Type { Standard, Final, Bonus, BonusFinal };

    static constexpr std::string_view kTag = "MapDot";

    int ID = 0;  // a bonus dot is given its number, and turns it into the level id when it is created
    bool isBonusLevel = false;
    Ref<LevelLayouts> levelLayouts;
    Ref<LevelSelection> levelSelection;

    // Sprites ending in 1 are for the odd tracks, counted from 0.
    Sprite dotBasic1_Sprite, dotBasic2_Sprite, dotBasic_Locked1_Sprite, dotBasic_Locked2_Sprite;
    Sprite dotFinal1_Sprite, dotFinal2_Sprite, dotFinal_Locked1_Sprite, dotFinal_Locked2_Sprite;
    Sprite dotBonus_Sprite, dotBonusLocked_Sprite;
    Sprite bubbleSpriteCoins, bubbleSpriteHorseshoe, bubbleSpriteSprint, bubbleSpriteTrophy;
    Ref<Object> dotBasic, dotLocked;
    Ref<Object> bubble, bubbleIconHolder;
    Ref<Object> finalIcon, finalPurseIcon, wingHolder;
    Ref<Object> star1, star2, star3;
    Ref<Text> levelText, trophyText;
    Ref<Object> tutorialArrowChallenge;
    int levelsPerTrack = 18;
    float levelTextUnlockedPosY = 40, levelTextLockedPosY = 20;
    Color levelTextUnlockedColor, levelTextLockedColor;
    bool containsCoinCard = false, containsWildCard = false, containsSprintCard = false;

    State currState = State::Locked;
    Type currType = Type::Standard;

    bool wasFinishedPerfectly() const;
    void SetState(State state, Type type);
    void ShowBubbleTrophy();
    void ShowBubbleHorseshoe();
    void ShowBubbleCoins();
    void ShowBubbleSprint();

    void ShowUnlockAnimation();
    void ShowStarProgressAnimation(int prevStars, float delay);
    void ShowStarAnimation(Object& star, float delay);
    void ShowChallengeUnlockAnimation(float delay);
    void ShowChallengeCompletedAnimation();
    void ShowTutorialArrowChallenge();
    void ShowItemTutorialArrow();

    void ModuleButtonPressed();
    void ButtonDown();
    void ButtonUp();

    void OnCreate() override;
    void Start() override;

private:
    int number() const;  // what the player calls the level
    std::vector<Ref<Object>> EarnedStars() const;
    void ReadSpecialCards();
    void ShowProgress();
    void AskForFirstLevelArrow();
    void ShowWaitingCard();
    void ShowBubble(const Sprite& icon, bool withTrophyText);
    void EnableButtons(bool enabled);
    const Sprite& ByTrack(const Sprite& odd, const Sprite& even) const;
    const Sprite& OpenSprite() const;
    const Sprite& BackgroundSprite() const;
    void ShowBackground(Object& background, const Sprite& sprite);
    void AskForRating();
    void AnnounceTrophies(int reward);

    Sequence HapticFeedbackWithDelay(float delay, HapticKind type);
    Sequence TrophyGetAnimation(float delay, Vec3 position, int amount);
    Sequence ShowRateBoxWithDelay(float delay);

    Sprite currentBackgroundImageSprite;
    Ref<Object> currentBackgroundGO;
    int currentTrackID = 0;
};
