#pragma once

#include "map/older/ModuleButtonBase.h"

// One module of the older bonus pages, opened by trophies. Its ID is the bonus level's id. Lives with its scene.
class BonusModuleButton : public ModuleButtonBase {
public:
    BonusModuleButton() : ModuleButtonBase(1) {}

    Ref<Object> contentHolder;
    Ref<Object> ItemIcon_Coins_Done, ItemIcon_Wildcard_Done;
    Ref<Object> unlockOverlay, trophyHolder;
    Ref<Text> unlockText;

    void StartLevel() override;
    void ShowUnlockAnimation();

    void Start() override;

private:
    void AccompanyStar(int star, float delay) override { PlayStarSound(star, delay); }
    void ShowCollectible(int number);
    void ShowRequirement(int number);
};
