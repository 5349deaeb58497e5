#pragma once

#include "engine/Names.h"

// A bar that shows progress by its horizontal scale, so its pivot belongs on its left edge.
class SimpleProgressBar : public engine::Component {
public:
    void SetProgress(float perc, bool animate, float animationTime);
    void AnimToProgress(float fromPerc, float toPerc, float time, float delay);
};
