#pragma once

#include "engine/Names.h"

class LevelSelection;

// Runs the older bonus pages: cross-fades each page's background and offers the way back to the highest open module.
// Lives with its scene.
class BonusLevelSelection : public engine::Component {
public:
    static constexpr int modulesPerPage = 6;

    std::vector<Ref<Image>> backgroundImages;  // by page; the only children of their parent
    Ref<Button> travelLeftButton, travelRightButton;
    Ref<LevelSelection> levelSelection;
    Ref<ScrollView> scrollContent;

    void ContentPageChanged(int page);
    void TravelLeftButtonPressed();
    void TravelRightButtonPressed() { TravelLeftButtonPressed(); }
    void ChangeBackgroundImageInstant(int page);
    void ChangeBackgroundImage(int page);
    void UpdateFastTravelButtons();

    void OnCreate() override;

private:
    Sequence ChangeBackgroundImageWithDelay(float delay, int page);
    // False when that page's background is shown already.
    bool TurnTo(int page);
    Object* CurrentBackground() const;
    void HideCoveredBackgrounds();

    SequenceHandle changeBackgroundImageMethod;
    Ref<Object> currBackgroundImage;
    int maxUnlockedModuleID = 0;
    int currentPageID = -1;
};
