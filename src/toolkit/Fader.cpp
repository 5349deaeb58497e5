/*
 * Runs each fade as a tween, with a timed sequence that deactivates the overlay or loads the next
 * scene. FadeIn cancels a pending deactivation, and Start leaves a pending load alone.
 */
#include "toolkit/Fader.h"

#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"

namespace {
constexpr float kFadeSeconds = 0.4f;
// Longer than the fade, so the overlay is not switched off halfway.
constexpr float kDeactivateSeconds = 0.8f;
}  // namespace

void Fader::Start() {
    if (spinner) spinner->SetActive(false);
    // A fade-in that was asked for before the first frame must not be undone.
    if (dontFadeOut || loadSceneMethod.running()) return;
    if (!fadeInInstantly) {
        FadeOut(kFadeSeconds);
        return;
    }
    ColorTool::SetAlpha(object(), 0);
    // SetAlpha reaches the descendants too, so a spinner beneath the overlay would stay
    // transparent when shown.
    if (spinner) ColorTool::SetAlpha(spinner, 1);
    SetActive(false);
}

void Fader::FadeOut(float /*time*/) {
    SetActive(true);
    QLTween::FadeOut(object(), kFadeSeconds, 0, QLTween::EaseType_linear, 0);
    deactivateMethod.Stop();
    deactivateMethod = StartSequence(DeactivateWithDelay());
}

void Fader::FadeIn(float /*time*/, std::string loadScene, bool showSpinner) {
    QLTween::Stop(object(), false);
    // Otherwise the wait left from an earlier FadeOut would hide the overlay that is fading in.
    deactivateMethod.Stop();
    SetActive(true);
    this->showSpinner = showSpinner;
    QLTween::FadeIn(object(), kFadeSeconds, 0, QLTween::EaseType_linear, 1);
    if (loadScene.empty()) return;
    leadSceneName = std::move(loadScene);
    loadSceneMethod = StartSequence(LoadSceneWithDelay());
}

Sequence Fader::DeactivateWithDelay() {
    co_await Seconds(kDeactivateSeconds);
    SetActive(false);
}

Sequence Fader::LoadSceneWithDelay() {
    // As long as the fade, so the load does not cut it short.
    co_await Seconds(kFadeSeconds);
    if (showSpinner && spinner) {
        spinner->SetActive(true);
        showSpinner = false;
    }
    Scene::Load(leadSceneName);
}
