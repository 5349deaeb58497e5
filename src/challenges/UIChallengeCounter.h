#pragma once

#include "engine/Names.h"

// The challenge badge's "3/8", with one pair of labels for one-digit targets and one for longer ones.
class UIChallengeCounter : public engine::Component {
public:
    Ref<Text> textX_small, textY_small, textX_big, textY_big;

    void Init(int targetQuantity);
    void UpdateQuantity(int quantity);

private:
    Ref<Text> textX, textY;  // the pair in use
    int targetQuantity = 0;
};
