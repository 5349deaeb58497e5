#pragma once

#include <vector>

#include "cardtable/powerups/PowerupButton.h"
#include "engine/render/Sprite.h"

class Card;
class RewardAnimation;

// Takes up to five uncovered cards off the board, one after another, as if they had been played.
class SprintPowerupButton : public PowerupButton {
public:
    static inline bool sprintAnimationActive = false;

    Ref<RewardAnimation> rewardAnimation;

    // The uncovered standard cards or, when there is none, the first uncovered card of any kind.
    static std::vector<Ref<Card>> GetTopCards(const std::vector<Ref<Card>>& board);

    int GetPrice() const override;
    void ButtonPresssed();
    void ShowTutorialReward();

    void OnDisable() override { sprintAnimationActive = false; }

private:
    int HeldCount() const override;
    void UseHeldItem() override;
    Sequence SprintRoutine();
    void Play(Card& card);
};

// Makes the sprint's icon available to code that has no reference to it.
class SprintSpriteHolder : public engine::Component {
public:
    static inline Sprite sprintSprite;

    Sprite sprintIcon;

    void OnCreate() override { sprintSprite = sprintIcon; }
};
