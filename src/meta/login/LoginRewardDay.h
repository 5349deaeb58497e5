#pragma once

#include "engine/Names.h"

// One day's tile of the login reward popup. The tiles of days 4 and 7, whose names end in their number, hold an item
// and have a child "RewardObjectAnimation".
class LoginRewardDay : public engine::Component {
public:
    Ref<Object> dayFrameBasic, dayFrameClaimable;
    Ref<Object> dayFrameClaimed;  // with a child "Checkmark"
    Ref<Object> rewardObject;
    Ref<Object> rewardText;  // the text itself is its child "RewardText"

    void ShowBasicState();
    void ShowClaimableState();
    void ShowClaimedState();
    void ShowClaimAnimation();
    void PlayFlipAnimationToBasicState();

private:
    void ShowRewardIn(const Object& frame);
};
