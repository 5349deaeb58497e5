/*
 * Routes sound requests to one back-end component on the same object and keeps a list of the
 * ambient names. OnCreate has to run first, because it picks the back-end, initialises it and
 * registers the ambient names; before that there is nothing to forward to. A volume change for a
 * single sound consults the list on its way, so that the back-end is told which channel the sound
 * belongs to.
 */
#include "toolkit/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "toolkit/FirstInstance.h"
#include "toolkit/sound/SoundHandlerIOS.h"
#include "toolkit/sound/older/SoundHandlerAndroid.h"

void SoundManager::OnCreate() {
    // A manager that is not kept leaves here with soundHandler still null, so callers go through
    // instance.
    if (!KeepFirstInstance(instance, *this)) return;
    soundHandler = &object().Get<SoundHandlerIOS>();
    if (auto* unused = object().Find<SoundHandlerAndroid>()) unused->Remove();
    soundHandler->Init();
    for (const std::string_view name : {snd_race_ambient, snd_menu_music, snd_store_loop, snd_store_loop_end})
        SetAmbientSound(name);
}

AudioSource* SoundManager::PlaySound(std::string_view soundName) {
    return soundHandler->PlaySound(soundName);
}

AudioSource* SoundManager::PlaySound(std::string_view soundName, float volume) {
    return soundHandler->PlaySound(soundName, volume);
}

AudioSource* SoundManager::PlaySoundWithDelay(std::string_view soundName, float delayInSeconds) {
    return soundHandler->PlaySoundWithDelay(soundName, delayInSeconds);
}

AudioSource* SoundManager::LoopSound(std::string_view soundName) {
    return soundHandler->LoopSound(soundName);
}

AudioSource* SoundManager::LoopSound(std::string_view soundName, float startTime) {
    return soundHandler->LoopSound(soundName, startTime);
}

AudioSource* SoundManager::LoopSoundWithDelay(std::string_view soundName, float delayInSeconds) {
    return soundHandler->LoopSoundWithDelay(soundName, delayInSeconds);
}

AudioSource* SoundManager::LoopSoundWithDelay(std::string_view soundName, float time, float delayInSeconds) {
    return soundHandler->LoopSoundWithDelay(soundName, time, delayInSeconds);
}

void SoundManager::StopSound(std::string_view soundName) {
    soundHandler->StopSound(soundName);
}

void SoundManager::StopSound(AudioSource& audioSource) {
    soundHandler->StopSound(audioSource);
}

void SoundManager::StopAllSounds() {
    soundHandler->StopAllSounds();
}

void SoundManager::ChangeVolumeAll(float perc) {
    soundHandler->ChangeVolumeAll(perc);
}

void SoundManager::ChangeVolumeAmbiantSound(float perc) {
    soundHandler->ChangeVolumeAmbiantSound(perc);
}

void SoundManager::ChangeVolumeSound(std::string_view soundName, float perc) {
    soundHandler->ChangeVolumeSound(soundName, perc, IsAmbientSound(soundName));
}

// A source carries no sound name, so its clip name is looked up instead. An ambient sound is
// recognised here only if its clip is named like the sound.
void SoundManager::ChangeVolumeSound(AudioSource& audioSource, float perc) {
    soundHandler->ChangeVolumeSound(audioSource, perc, IsAmbientSound(audioSource.clip()));
}

float SoundManager::GetGlobalVolumeForSound(std::string_view soundName) const {
    return soundHandler->GetGlobalVolumeForSound(soundName);
}

float SoundManager::VolumeOfEachCopy(int copies) {
    return 1 / std::sqrt(float(std::max(copies, 1)));
}

void SoundManager::FadeSound(std::string_view soundName, float volume, float time) {
    soundHandler->FadeSound(soundName, volume, time);
}

void SoundManager::FadeSoundWithDelay(std::string_view soundName, float volume, float time, float delay) {
    soundHandler->FadeSoundWithDelay(soundName, volume, time, delay);
}

void SoundManager::SetAmbientSound(std::string_view soundName) {
    // Stores an owned copy, so the caller's string may go away. Both this list and the back-end's
    // must learn the name, since each is consulted separately. A repeated name only adds a second
    // equal entry, which does not change the lookup.
    ambientSounds.emplace_back(soundName);
    soundHandler->SetAmbientSound(soundName);
}

bool SoundManager::IsAmbientSound(std::string_view soundName) const {
    return std::ranges::find(ambientSounds, soundName) != ambientSounds.end();
}

void PlayButtonSound() {
    // Needs a SoundManager to exist already, as instance is used without a check.
    SoundManager::instance->PlaySound(SoundManager::snd_button1);
}
