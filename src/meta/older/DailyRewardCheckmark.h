#pragma once

#include "engine/Names.h"

// One day's tile of the five-day popup.
class DailyRewardCheckmark : public engine::Component {
public:
    Ref<Object> image;
    Ref<Text> whiteText, greenText;  // the caption of an open day and of a collected one
    float tweenDelay = 1;

    void ShowActiveState() { ShowParts(true, false); }
    void ShowInactiveState() { ShowParts(false, true); }
    void ShowInAnimation();
    void ShowOutAnimation(float delay);

private:
    void ShowParts(bool collected, bool open);
};
