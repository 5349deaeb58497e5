#pragma once

#include "engine/Names.h"

// The full-screen overlay that fades out when a screen opens and in before the next one loads. Lives with its scene.
class Fader : public engine::Component {
public:
    Ref<Object> spinner;           // optional
    bool fadeInInstantly = false;  // at start, vanish at once instead of fading out
    bool dontFadeOut = false;      // at start, stay as placed

    // Both fades take the same fixed time, whatever `time` says.
    void FadeOut(float time);
    // An empty scene name loads nothing.
    void FadeIn(float time, std::string loadScene, bool showSpinner);

    void Start() override;

private:
    Sequence DeactivateWithDelay();
    Sequence LoadSceneWithDelay();

    bool showSpinner = false;
    std::string leadSceneName;
    SequenceHandle deactivateMethod;
    SequenceHandle loadSceneMethod;
};
