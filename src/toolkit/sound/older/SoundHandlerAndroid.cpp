/*
 * Sends one-shot effects to a native sound pool, while ambient sounds go to the audio sources of
 * the base class. Init has to come first, since it loads the pool ids that PlaySound looks up.
 * Each native play adds its stream id under the sound's name, and stopping or changing volume goes
 * through those ids by clip name.
 */
#include "toolkit/sound/older/SoundHandlerAndroid.h"

#include "engine/audio/AudioSource.h"

void SoundHandlerAndroid::Init() {
    SoundHandlerIOS::Init();
    pool->MakePool(object().childCount());
    for (const auto& [name, sources] : sounds) {
        if (!ambientSound.contains(name))
            androidSounds[name] = pool->Load("AndroidAudio/" + sources.front()->clip() + ".wav");
    }
}

AudioSource* SoundHandlerAndroid::GetAudioSource(std::string_view soundName) {
    const Sources& sources = SourcesOf(soundName);
    // Searches from the newest copy back for an idle source, and adds a copy only if all are busy.
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        if (!(*source)->isPlaying()) return source->get();
    }
    return sources.empty() ? nullptr : &AddCopy(soundName);
}

AudioSource* SoundHandlerAndroid::PlaySound(std::string_view soundName) {
    if (ambientSound.contains(soundName)) return SoundHandlerIOS::PlaySound(soundName);
    AudioSource* source = GetAudioSource(soundName);
    const std::string name(soundName);
    // The returned source is not started; it serves as a handle for StopSound and
    // ChangeVolumeSound.
    if (source)
        androidStreamIDs[name].push_back(pool->Play(androidSounds.at(name), StartVolumeOf(name) * globalVolume));
    return source;
}

AudioSource* SoundHandlerAndroid::PlaySoundWithDelay(std::string_view soundName, float delayInSeconds) {
    if (ambientSound.contains(soundName)) return SoundHandlerIOS::PlaySoundWithDelay(soundName, delayInSeconds);
    // Captures an owned string, because the caller's view may be gone when the delay ends.
    After(delayInSeconds, [this, name = std::string(soundName)] { PlaySound(name); });
    return GetAudioSource(soundName);
}

void SoundHandlerAndroid::StopSound(std::string_view soundName) {
    for (const Ref<AudioSource>& source : SourcesOf(soundName)) StopSound(*source);
}

void SoundHandlerAndroid::StopSound(AudioSource& audioSource) {
    audioSource.Stop();
    for (const int stream : androidStreamIDs[audioSource.clip()]) pool->Stop(stream);
}

void SoundHandlerAndroid::ChangeVolumeSound(std::string_view soundName, float perc, bool /*isAmbientSound*/) {
    SoundHandlerIOS::ChangeVolumeSound(soundName, perc, ambientSound.contains(soundName));
}

void SoundHandlerAndroid::ChangeVolumeSound(AudioSource& audioSource, float perc, bool isAmbientSound) {
    SoundHandlerIOS::ChangeVolumeSound(audioSource, perc, isAmbientSound);
    if (isAmbientSound) return;
    // Read after the base call, so the streams get the source's updated volume.
    for (const int stream : androidStreamIDs[audioSource.clip()]) pool->SetVolume(stream, audioSource.volume());
}
