#pragma once

#include "engine/Names.h"

// How a popup's content springs up and its backdrop darkens.
struct OpeningMotion {
    // How dark every backdrop ends, unless a popup's own opening sets it apart.
    static constexpr float kDepth = 0.8f;
    // The result, the lost and the sponsorship popups, which their screens dim less.
    static constexpr float kLighterDepth = 0.7f;

    float scaleSeconds = 0.5f;  // with an overshoot; 0 for none
    float fromScale = 0;
    float fadeSeconds = 0.5f;  // linear; 0 for none
    float depth = kDepth;
};

// How a popup arrives. The kit gives one to every popup, with the motion that the popup's screen asks for, and leaves
// the backdrop at its depth already, so a popup that never plays it appears at once, dimmed as the others are. Lives
// with its popup.
class PopupOpening : public engine::Component {
public:
    using Motion = OpeningMotion;
    static constexpr float kDepth = Motion::kDepth, kLighterDepth = Motion::kLighterDepth;
    static constexpr Motion kAtOnce{.scaleSeconds = 0, .fadeSeconds = 0};

    Ref<Object> content, backdrop;
    Motion motion;

    // Without the fade, the backdrop stands at its depth at once.
    void Play(bool fadeBackdrop = true);
};
