/*
 * Plays named sounds, each from its own growing list of audio sources. Init registers the children
 * as the first sources and remembers their volumes. A start goes through Begin, which takes an
 * idle source from GetAudioSource, or a new one from AddCopy, then sets its volume and plays it.
 * Volumes build on the remembered one, times the ambient or the general global volume, so a sound
 * should be declared ambient before it starts.
 */
#include "toolkit/sound/SoundHandlerIOS.h"

#include "engine/audio/AudioSource.h"
#include "toolkit/sound/SoundFader.h"

void SoundHandlerIOS::Init() {
    // Children need distinct names: a later one would replace the earlier in both maps.
    for (const Ref<Object>& child : object().children()) {
        auto& source = child->Get<AudioSource>();
        sounds[child->name()] = {source};
        soundStartVolumes[child->name()] = source.volume();
    }
}

// Adds to the ambient names and leaves earlier ones in place. It neither starts the sound nor
// adjusts its volume.
void SoundHandlerIOS::SetAmbientSound(std::string_view soundName) {
    ambientSound.emplace(soundName);
}

// An unknown name gives a shared empty list, so stopping, fading or changing the volume of one
// does nothing. The lookup adds no entry to the map.
const SoundHandlerIOS::Sources& SoundHandlerIOS::SourcesOf(std::string_view soundName) const {
    static const Sources none;
    const auto found = sounds.find(soundName);
    return found == sounds.end() ? none : found->second;
}

float SoundHandlerIOS::StartVolumeOf(std::string_view soundName) const {
    const auto found = soundStartVolumes.find(soundName);
    return found == soundStartVolumes.end() ? 0 : found->second;
}

// The name must be registered, or `at` throws; the first source then supplies the clip. The copy's
// object bears the sound's name because ChangeVolumeSound and SoundFader look up volumes by it,
// and it outlives scenes because `sounds` goes on referring to it.
AudioSource& SoundHandlerIOS::AddCopy(std::string_view soundName) {
    Sources& sources = sounds.at(std::string(soundName));
    Object& copy = Scene::root().AddChild(std::string(soundName));
    copy.KeepAcrossScenes();
    return sources.emplace_back(copy.Add<AudioSource>(sources.front()->clip()));
}

AudioSource* SoundHandlerIOS::GetAudioSource(std::string_view soundName) {
    if (!sounds.contains(soundName)) {
        Log::Error("Sound for key " + std::string(soundName) + " not found!");
        return nullptr;
    }
    for (const Ref<AudioSource>& source : SourcesOf(soundName)) {
        // A sound that is started again while it plays gets a second source, so the two overlap.
        // Nothing here removes sources, so a list stays as long as its busiest moment made it.
        if (!source->isPlaying()) return source.get();
    }
    return &AddCopy(soundName);
}

AudioSource* SoundHandlerIOS::Begin(std::string_view soundName, bool loop, float time, float delay) {
    AudioSource* source = GetAudioSource(soundName);
    if (!source) return nullptr;
    source->loop = loop;
    // Set on each start, because a reused source still has the volume that an earlier request or
    // fade left on it.
    source->SetVolume(StartVolumeOf(soundName) * GetGlobalVolumeForSound(soundName));
    source->Play(delay, time);
    return source;
}

AudioSource* SoundHandlerIOS::PlaySound(std::string_view soundName) {
    return Begin(soundName, false, 0, 0);
}

AudioSource* SoundHandlerIOS::PlaySound(std::string_view soundName, float volume) {
    AudioSource* source = PlaySound(soundName);
    // Replaces the volume that Begin has set: with a start volume of 0.5, a `volume` of 0.4 and a
    // global volume of 0.5, the result is 0.1.
    if (source) ChangeVolumeSound(*source, volume, ambientSound.contains(soundName));
    return source;
}

AudioSource* SoundHandlerIOS::PlaySoundWithDelay(std::string_view soundName, float delayInSeconds) {
    return Begin(soundName, false, 0, delayInSeconds);
}

AudioSource* SoundHandlerIOS::LoopSound(std::string_view soundName) {
    return Begin(soundName, true, 0, 0);
}

AudioSource* SoundHandlerIOS::LoopSound(std::string_view soundName, float time) {
    return Begin(soundName, true, time, 0);
}

AudioSource* SoundHandlerIOS::LoopSoundWithDelay(std::string_view soundName, float delayInSeconds) {
    return Begin(soundName, true, 0, delayInSeconds);
}

AudioSource* SoundHandlerIOS::LoopSoundWithDelay(std::string_view soundName, float time, float delayInSeconds) {
    return Begin(soundName, true, time, delayInSeconds);
}

void SoundHandlerIOS::StopSound(std::string_view soundName) {
    for (const Ref<AudioSource>& source : SourcesOf(soundName)) source->Stop();
}

void SoundHandlerIOS::StopSound(AudioSource& audioSource) {
    audioSource.Stop();
}

void SoundHandlerIOS::StopAllSounds() {
    for (const auto& [name, sources] : sounds) {
        for (const Ref<AudioSource>& source : sources) StopSound(*source);
    }
}

void SoundHandlerIOS::ChangeVolumeAll(float perc) {
    // Must be stored first, since ChangeVolumeSound reads it. The factor of 1 below means that a
    // volume requested for a single sound is lost here.
    globalVolume = perc;
    for (const auto& [name, sources] : sounds) {
        if (!ambientSound.contains(name)) ChangeVolumeSound(name, 1, false);
    }
}

void SoundHandlerIOS::ChangeVolumeAmbiantSound(float perc) {
    globalVolumeAmbient = perc;
    for (const std::string& name : ambientSound) ChangeVolumeSound(name, 1, true);
}

void SoundHandlerIOS::ChangeVolumeSound(std::string_view soundName, float perc, bool isAmbientSound) {
    for (const Ref<AudioSource>& source : SourcesOf(soundName)) ChangeVolumeSound(*source, perc, isAmbientSound);
}

// Finds the start volume by the name of the source's object, so a source whose name isn't
// registered goes to 0.
void SoundHandlerIOS::ChangeVolumeSound(AudioSource& audioSource, float perc, bool isAmbientSound) {
    const float channel = isAmbientSound ? globalVolumeAmbient : globalVolume;
    audioSource.SetVolume(StartVolumeOf(audioSource.object().name()) * perc * channel);
}

float SoundHandlerIOS::GetGlobalVolumeForSound(std::string_view soundName) const {
    return ambientSound.contains(soundName) ? globalVolumeAmbient : globalVolume;
}

// Each source of the name gets its own fader, idle ones included.
void SoundHandlerIOS::FadeSound(std::string_view soundName, float volume, float time) {
    for (const Ref<AudioSource>& source : SourcesOf(soundName))
        source->object().Add<SoundFader>(StartVolumeOf(soundName), volume, time);
}

void SoundHandlerIOS::FadeSoundWithDelay(std::string_view soundName, float volume, float time, float delay) {
    // The name is copied because the caller's view may be gone when the delay ends. The sources
    // are looked up only then, so copies added meanwhile fade too.
    After(delay, [this, name = std::string(soundName), volume, time] { FadeSound(name, volume, time); });
}
