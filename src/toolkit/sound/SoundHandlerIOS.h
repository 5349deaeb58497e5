/*
 * Declares a back-end that finds everything by sound name: a list of audio sources, a start volume
 * and a mark for the ambient channel. Several sources under one name let a sound overlap with
 * itself. The three containers use the same keys, so a name must be spelt alike in each. A derived
 * back-end builds on the protected members, as SoundHandlerAndroid does.
 */
#pragma once

#include <map>
#include <set>

#include "toolkit/sound/ISoundHandler.h"

// The back-end in use on every platform: it plays the audio sources of its object's children, and copies one when its
// sound must play several times at once. Lives with the SoundManager.
class SoundHandlerIOS : public engine::Component, public ISoundHandler {
public:
    void Init() override;
    void SetAmbientSound(std::string_view soundName) override;
    void ChangeVolumeAmbiantSound(float perc) override;
    AudioSource* PlaySound(std::string_view soundName) override;
    AudioSource* PlaySound(std::string_view soundName, float volume) override;
    AudioSource* PlaySoundWithDelay(std::string_view soundName, float delayInSeconds) override;
    AudioSource* LoopSound(std::string_view soundName) override;
    AudioSource* LoopSound(std::string_view soundName, float time) override;
    AudioSource* LoopSoundWithDelay(std::string_view soundName, float delayInSeconds) override;
    AudioSource* LoopSoundWithDelay(std::string_view soundName, float time, float delayInSeconds) override;
    void StopSound(std::string_view soundName) override;
    void StopSound(AudioSource& audioSource) override;
    void StopAllSounds() override;
    void ChangeVolumeAll(float perc) override;
    void ChangeVolumeSound(std::string_view soundName, float perc, bool isAmbientSound) override;
    void ChangeVolumeSound(AudioSource& audioSource, float perc, bool isAmbientSound) override;
    AudioSource* GetAudioSource(std::string_view soundName) override;
    float GetGlobalVolumeForSound(std::string_view soundName) const override;
    void FadeSound(std::string_view soundName, float volume, float time) override;
    void FadeSoundWithDelay(std::string_view soundName, float volume, float time, float delay) override;

protected:
    using Sources = std::vector<Ref<AudioSource>>;

    // Empty for a name that is not known.
    const Sources& SourcesOf(std::string_view soundName) const;
    // Returns a reference, so it cannot report an unknown name;
    // SoundHandlerAndroid::GetAudioSource checks that SourcesOf is not empty before it calls this.
    AudioSource& AddCopy(std::string_view soundName);
    float StartVolumeOf(std::string_view soundName) const;
    AudioSource* Begin(std::string_view soundName, bool loop, float time, float delay);

    // A factor on top of a sound's start volume: in SoundHandlerAndroid::PlaySound, a start volume
    // of 0.8 with 0.5 here plays at 0.4.
    float globalVolume = 1;
    float globalVolumeAmbient = 1;
    // std::less<> allows lookup by string_view without building a string. No list may be empty,
    // because SoundHandlerAndroid::Init reads the front of each.
    std::map<std::string, Sources, std::less<>> sounds;
    std::map<std::string, float, std::less<>> soundStartVolumes;
    std::set<std::string, std::less<>> ambientSound;
};
