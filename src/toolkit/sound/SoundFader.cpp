/*
 * Recomputes the volume in each frame of a fade as the product of the sound's default volume, its
 * global volume and the fade's own level.
 */
#include "toolkit/sound/SoundFader.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "toolkit/sound/SoundManager.h"

namespace {
constexpr float kInaudible = 0.1f;
}

void SoundFader::Start() {
    audioSource = object().Get<AudioSource>();
    currVolume = startVolume = audioSource->volume();
    timeCounter = time;
    Remove(time);
}

void SoundFader::Update() {
    if (timeCounter <= 0 || !audioSource->isPlaying()) return;
    timeCounter -= Time::deltaTime();
    if (currVolume != volumeTarget) {
        const float progress = 1 - timeCounter / time;
        const bool fadingOut = volumeTarget < startVolume;
        // Halfway, a fade out from 0.8 stands at 0.4 and a fade in to 0.6 at 0.3. Going down,
        // anything under kInaudible is cut to 0.
        currVolume = fadingOut ? startVolume * (1 - progress) : volumeTarget * progress;
        if (fadingOut && currVolume < kInaudible) currVolume = 0;
    }
    audioSource->SetVolume(volumeDefault * SoundManager::instance->GetGlobalVolumeForSound(object().name()) *
                           currVolume);
}
