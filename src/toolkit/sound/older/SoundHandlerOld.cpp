/*
 * Plays each named sound either on its audio source or through the native pool, and the caller
 * chooses which with a flag. OnCreate gives every child's name an entry in all four maps, so once
 * Holds has accepted a name, the at() lookups cannot throw. Stop a sound with the same flag it was
 * played with, since the two routes do not know of each other.
 */
#include "toolkit/sound/older/SoundHandlerOld.h"

#include "engine/audio/AudioSource.h"
#include "toolkit/FirstInstance.h"

namespace {
constexpr int kNone = platform::SoundPool::kNone;
}

void SoundHandlerOld::OnCreate() {
    if (!KeepFirstInstance(instance, *this)) return;
    for (const Ref<Object>& child : object().children()) {
        sounds[child->name()] = child->Get<AudioSource>();
        soundStartVolumes[child->name()] = child->Get<AudioSource>().volume();
    }
    // Comes after the loop because it walks the sounds map filled there.
    InitAndroidSounds();
}

void SoundHandlerOld::InitAndroidSounds() {
    pool->MakePool(object().childCount());
    for (const auto& [name, source] : sounds) {
        androidSounds[name] = name == "ambient01" ? kNone : pool->Load("NativeAudio/" + source->clip() + ".wav");
        androidStreamIDs[name] = kNone;
    }
}

bool SoundHandlerOld::Holds(const std::string& soundName) const {
    if (!sounds.contains(soundName)) Log::Error("Sound for key " + soundName + " not found!");
    return sounds.contains(soundName);
}

void SoundHandlerOld::PlaySource(const std::string& soundName, bool loop) {
    if (!Holds(soundName)) return;
    // Set on every play, since an earlier LoopSound leaves the source looping.
    sounds.at(soundName)->loop = loop;
    sounds.at(soundName)->Play();
}

void SoundHandlerOld::PlaySound(const std::string& soundName, bool ignoreAndroidSoundHandler) {
    if (ignoreAndroidSoundHandler) {
        PlaySource(soundName, false);
    } else if (Holds(soundName)) {
        // Replaces the previous id, so stop, pause and volume calls reach the latest native play.
        androidStreamIDs.at(soundName) = pool->Play(androidSounds.at(soundName), sounds.at(soundName)->volume());
    }
}

void SoundHandlerOld::PlaySoundWithDelay(const std::string& soundName, float delayInSeconds) {
    After(delayInSeconds, [this, soundName] { PlaySound(soundName, false); });
}

bool SoundHandlerOld::IsPlaying(const std::string& soundName) const {
    // Looks at the audio source alone; a native play does not count.
    return Holds(soundName) && sounds.at(soundName)->isPlaying();
}

void SoundHandlerOld::LoopSound(const std::string& soundName) {
    PlaySource(soundName, true);
}

void SoundHandlerOld::StopSound(const std::string& soundName, bool ignoreAndroidSoundHandler) {
    if (!Holds(soundName)) return;
    // A sound started by LoopSound runs on its source, so it needs true here.
    ignoreAndroidSoundHandler ? sounds.at(soundName)->Stop() : pool->Stop(androidStreamIDs.at(soundName));
}

void SoundHandlerOld::PauseSound(const std::string& soundName) {
    if (Holds(soundName)) pool->Pause(androidStreamIDs.at(soundName));
}

void SoundHandlerOld::ChangeVolumeSound(const std::string& soundName, float perc) {
    if (!Holds(soundName)) return;
    // Scales the start volume, not the current one, so repeated calls do not add up: 0.8 with perc
    // 0.5 gives 0.4 each time.
    const float volume = soundStartVolumes.at(soundName) * perc;
    sounds.at(soundName)->SetVolume(volume);
    if (androidStreamIDs.at(soundName) != kNone) pool->SetVolume(androidStreamIDs.at(soundName), volume);
}

void SoundHandlerOld::ChangeVolumeAll(float perc) {
    for (const auto& [name, source] : sounds) ChangeVolumeSound(name, perc);
}
