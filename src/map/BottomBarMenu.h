#pragma once

#include "engine/Names.h"

class LevelSelection;
class TrophyCounter;
enum class HapticKind;

// The tabs that lead to the main map and to the bonus map, and the trophy count. Lives with the map.
class BottomBarMenu : public engine::Component {
public:
    Ref<Button> buttonMain, buttonBonus;
    Ref<Image> buttonMainActiveGfx, buttonBonusActiveGfx;
    Ref<TrophyCounter> trophyCounter;
    Ref<Object> notificationBubble;  // says that a bonus level has opened
    Ref<LevelSelection> levelSelection;

    void AnimateInBubble(float delay);
    void MainButtonPressed();
    void BonusButtonPressed();

    void OnCreate() override;
    void Start() override;

private:
    Sequence HapticFeedbackWithDelay(float delay, HapticKind type);
};
