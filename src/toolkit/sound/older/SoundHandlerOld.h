#pragma once

#include <map>

#include "engine/Names.h"
#include "platform/SoundPool.h"

// The sound player that came before the SoundManager: one audio source a name, and the native pool for effects.
// The first one stays for the whole run. A name that it does not hold is a logged error.
class SoundHandlerOld : public engine::Component {
public:
    static inline Ref<SoundHandlerOld> instance;

    explicit SoundHandlerOld(std::unique_ptr<platform::SoundPool> pool) : pool(std::move(pool)) {}

    void PlaySound(const std::string& soundName, bool ignoreAndroidSoundHandler);
    void PlaySoundWithDelay(const std::string& soundName, float delayInSeconds);
    bool IsPlaying(const std::string& soundName) const;
    void LoopSound(const std::string& soundName);
    void StopSound(const std::string& soundName, bool ignoreAndroidSoundHandler);
    void PauseSound(const std::string& soundName);
    void ChangeVolumeSound(const std::string& soundName, float perc);
    void ChangeVolumeAll(float perc);

    void OnCreate() override;

private:
    void InitAndroidSounds();
    bool Holds(const std::string& soundName) const;
    void PlaySource(const std::string& soundName, bool loop);

    std::unique_ptr<platform::SoundPool> pool;
    std::map<std::string, Ref<AudioSource>> sounds;
    std::map<std::string, float> soundStartVolumes;
    std::map<std::string, int> androidSounds;
    std::map<std::string, int> androidStreamIDs;  // of each name's last native play
};
