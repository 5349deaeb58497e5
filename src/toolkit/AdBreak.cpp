/*
 * Wraps an ad by driving the scene's Fader, the game's time scale and the volumes of the enabled
 * sound channels. Nothing is remembered in between: End sets time and volume to 1, whatever they
 * were before.
 */
#include "toolkit/AdBreak.h"

#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/Fader.h"
#include "toolkit/sound/SoundManager.h"

namespace AdBreak {
namespace {

constexpr float kFadeSeconds = 0.5f;

Fader* ScreenFader() {
    // Looked up at each call, because the fader lives with its scene.
    const Object* canvas = Scene::Find("FaderCanvas");
    return canvas ? &canvas->Child("Fader").Get<Fader>() : nullptr;
}

void SetVolumeOfEnabledChannels(float volume) {
    if (Settings::GetInt(PlayerPrefsKeys::OptionsSoundOn) == 1) SoundManager::instance->ChangeVolumeAll(volume);
    if (Settings::GetInt(PlayerPrefsKeys::OptionsMusicOn) == 1)
        SoundManager::instance->ChangeVolumeAmbiantSound(volume);
}

void ShowSpinner(bool shown) {
    if (Fader* fader = ScreenFader(); fader && fader->spinner) fader->spinner->SetActive(shown);
}

}  // namespace

void BeginVideo() {
    Cover();
    Mute();
}

void BeginInterstitial() {
    Time::SetTimeScale(0);
    Mute();
}

void End() {
    Time::SetTimeScale(1);
    SetVolumeOfEnabledChannels(1);
}

void Mute() {
    SetVolumeOfEnabledChannels(0);
}

void Cover() {
    // The empty scene name loads nothing, and Fader shows its spinner only before a load, so the
    // spinner is switched on separately.
    if (Fader* fader = ScreenFader()) fader->FadeIn(kFadeSeconds, "", false);
    ShowSpinner(true);
}

void Uncover() {
    if (Fader* fader = ScreenFader()) fader->FadeOut(kFadeSeconds);
}

void HideSpinner() {
    ShowSpinner(false);
}

}  // namespace AdBreak
