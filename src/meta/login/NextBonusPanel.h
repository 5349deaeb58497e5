#pragma once

#include "engine/Names.h"

class LevelImageSwitcher;

// Presents what the next jockey level brings, or that there is none. Its owner fills and animates it.
class NextBonusPanel : public engine::Component {
public:
    Ref<Object> nextLevelContentHolder, maxLevelContentHolder;
    Ref<Text> nextLevelStreakBonusText, nextLevelCoinsText;
    Ref<Object> sunburst;
    Ref<LevelImageSwitcher> imageSwitcherNextLevel;

    void Init();
    void JumpAnimation(float delay);
    void FadeIn(float delay);
    void FadeOut(float delay);
};
