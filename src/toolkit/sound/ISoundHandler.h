/*
 * Lets callers start, stop, fade and set the volume of sounds, addressed by name or by the source
 * that a start returned. In SoundHandlerIOS, Init has to come first, since it registers the names.
 */
#pragma once

#include <string_view>

#include "engine/Names.h"

// A sound back-end. Times are seconds; `perc` and `volume` are factors from 0 to 1. The operations that start a sound
// return its source, or null for a name that is not known.
class ISoundHandler {
public:
    virtual ~ISoundHandler() = default;

    virtual void Init() = 0;
    virtual void SetAmbientSound(std::string_view soundName) = 0;
    virtual void ChangeVolumeAmbiantSound(float perc) = 0;
    virtual AudioSource* PlaySound(std::string_view soundName) = 0;
    // The second number is a volume here, but a time in LoopSound.
    virtual AudioSource* PlaySound(std::string_view soundName, float volume) = 0;
    virtual AudioSource* PlaySoundWithDelay(std::string_view soundName, float delayInSeconds) = 0;
    virtual AudioSource* LoopSound(std::string_view soundName) = 0;
    virtual AudioSource* LoopSound(std::string_view soundName, float time) = 0;
    virtual AudioSource* LoopSoundWithDelay(std::string_view soundName, float delayInSeconds) = 0;
    // Time comes before delay; both are floats, so a swap compiles.
    virtual AudioSource* LoopSoundWithDelay(std::string_view soundName, float time, float delayInSeconds) = 0;
    virtual void StopSound(std::string_view soundName) = 0;
    // Stops this source alone, while SoundHandlerIOS stops each source of the name when given a
    // name.
    virtual void StopSound(AudioSource& audioSource) = 0;
    virtual void StopAllSounds() = 0;
    virtual void ChangeVolumeAll(float perc) = 0;
    virtual void ChangeVolumeSound(std::string_view soundName, float perc, bool isAmbientSound) = 0;
    // The caller says which global volume applies; SoundHandlerIOS doesn't check the flag against
    // its ambient names.
    virtual void ChangeVolumeSound(AudioSource& audioSource, float perc, bool isAmbientSound) = 0;
    // May create a source: SoundHandlerIOS adds one when those of the name are busy.
    virtual AudioSource* GetAudioSource(std::string_view soundName) = 0;
    virtual float GetGlobalVolumeForSound(std::string_view soundName) const = 0;
    virtual void FadeSound(std::string_view soundName, float volume, float time) = 0;
    virtual void FadeSoundWithDelay(std::string_view soundName, float volume, float time, float delay) = 0;
};
