#pragma once

#include "engine/Names.h"

// Fades the audio source of its object: down to silence, or up from silence to the target. Lives as long as the fade.
class SoundFader : public engine::Component {
public:
    SoundFader(float volumeDefault, float volumeTarget, float time)
        : volumeDefault(volumeDefault), volumeTarget(volumeTarget), time(time) {}

    void Start() override;
    void Update() override;

private:
    float volumeDefault;
    float volumeTarget;
    float time;
    Ref<AudioSource> audioSource;
    float timeCounter = 0;
    float currVolume = 0;
    float startVolume = 0;
};
