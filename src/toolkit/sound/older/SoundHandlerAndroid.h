#pragma once

#include "platform/SoundPool.h"
#include "toolkit/sound/SoundHandlerIOS.h"

// A back-end that plays one-shot effects through the phone's native pool, and music and loops on audio sources.
// The SoundManager does not use it, and removes it from its object.
class SoundHandlerAndroid : public SoundHandlerIOS {
public:
    explicit SoundHandlerAndroid(std::unique_ptr<platform::SoundPool> pool) : pool(std::move(pool)) {}

    using SoundHandlerIOS::PlaySound;

    void Init() override;
    AudioSource* GetAudioSource(std::string_view soundName) override;
    AudioSource* PlaySound(std::string_view soundName) override;
    AudioSource* PlaySoundWithDelay(std::string_view soundName, float delayInSeconds) override;
    // These act on an effect's native streams and, because it may be looping, on its sources too.
    void StopSound(std::string_view soundName) override;
    void StopSound(AudioSource& audioSource) override;
    void ChangeVolumeSound(std::string_view soundName, float perc, bool isAmbientSound) override;
    void ChangeVolumeSound(AudioSource& audioSource, float perc, bool isAmbientSound) override;

private:
    std::unique_ptr<platform::SoundPool> pool;
    std::map<std::string, int> androidSounds;
    std::map<std::string, std::vector<int>> androidStreamIDs;
};
