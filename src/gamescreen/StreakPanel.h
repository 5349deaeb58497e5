#pragma once

#include "engine/Names.h"

// The banner that drops in when a streak pays. Lives with the play scene.
class StreakPanel : public engine::Component {
public:
    Ref<RichText> headlineText;
    Ref<Text> coinsText;
    Ref<Object> sunburst;

    // The coins are the total paid, bonus and doubling included.
    void Show(int streakCount, int coins, bool doublerActive);
    // Makes way at once, for a popup whose ribbon it would crowd.
    void Hide();

    void Start() override;

private:
    Vec3 outPos, inPos;
};
