#pragma once

#include <string>

#include "engine/Names.h"

// A reusable reward label that rises, pops and vanishes. Its object has a rich text child named "Text".
class RewardAnimation : public engine::Component {
public:
    Ref<Object> startPosition;  // where it returns to

    void AnimateReward(std::string text);
    void StopAnimation();
};
