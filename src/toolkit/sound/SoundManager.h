#pragma once

#include "engine/Names.h"
#include "toolkit/sound/SoundNames.h"

class ISoundHandler;

// Plays every sound and piece of music by name, on an effects and an ambient channel. Its object has one child with an
// audio source for each name. The first one stays for the whole run.
class SoundManager : public engine::Component, public SoundNames {
public:
    static inline Ref<SoundManager> instance;

    AudioSource* PlaySound(std::string_view soundName);
    AudioSource* PlaySound(std::string_view soundName, float volume);
    AudioSource* PlaySoundWithDelay(std::string_view soundName, float delayInSeconds);
    AudioSource* LoopSound(std::string_view soundName);
    AudioSource* LoopSound(std::string_view soundName, float startTime);
    AudioSource* LoopSoundWithDelay(std::string_view soundName, float delayInSeconds);
    AudioSource* LoopSoundWithDelay(std::string_view soundName, float time, float delayInSeconds);

    void StopSound(std::string_view soundName);
    void StopSound(AudioSource& audioSource);
    void StopAllSounds();

    void ChangeVolumeAll(float perc);           // the effects channel
    void ChangeVolumeAmbiantSound(float perc);  // the ambient channel
    void ChangeVolumeSound(std::string_view soundName, float perc);
    void ChangeVolumeSound(AudioSource& audioSource, float perc);
    float GetGlobalVolumeForSound(std::string_view soundName) const;
    // For each of that many plays of one sound that overlap at moments of their own. Their peaks seldom meet, so
    // together they are about as loud as one play, and stay below full scale where at full volume they would not.
    static float VolumeOfEachCopy(int copies);

    // A fade does not stop the sound.
    void FadeSound(std::string_view soundName, float volume, float time);
    void FadeSoundWithDelay(std::string_view soundName, float volume, float time, float delay);

    void SetAmbientSound(std::string_view soundName);
    bool IsAmbientSound(std::string_view soundName) const;

    void OnCreate() override;

private:
    ISoundHandler* soundHandler = nullptr;  // a component of the same object
    std::vector<std::string> ambientSounds;
};

// The click that every button handler begins with.
void PlayButtonSound();
