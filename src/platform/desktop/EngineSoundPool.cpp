/*
 * Plays sounds through AudioSources, each on an object of its own that outlives scene changes.
 * Load turns a path into an index of clips_, Play takes that index and returns a stream id, and
 * the other calls find the stream by that id. MakePool has to come first, since Play refuses while
 * maxStreams_ is 0.
 */
#include "platform/desktop/EngineSoundPool.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/ContentIndex.h"

namespace platform {

EngineSoundPool::~EngineSoundPool() {
    while (!streams_.empty()) EngineSoundPool::Stop(streams_.begin()->first);
}

int EngineSoundPool::Load(const std::string& assetPath) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, the start of the name.
    // "sounds/click.ogg" gives start 7 and length 12 - 7 = 5, so "click".
    const std::size_t start = assetPath.rfind('/') + 1;
    const std::string clip = assetPath.substr(start, assetPath.rfind('.') - start);
    if (!engine::ContentIndex::soundLengths().contains(clip)) {
        Log::Error("Missing sound: " + assetPath);
        return kNone;
    }
    clips_.push_back(clip);
    return int(clips_.size()) - 1;
}

int EngineSoundPool::Play(int fileID, float volume) {
    if (fileID < 0 || fileID >= int(clips_.size()) || maxStreams_ <= 0) return kNone;
    // Walks a copy, because Stop erases from streams_. Streams that have ended stay in the map
    // until this sweep.
    for (const auto& [id, source] : std::map(streams_)) {
        if (!source || !source->isPlaying()) Stop(id);
    }
    // Ids only grow, so the first entry is the oldest stream.
    if (int(streams_.size()) >= maxStreams_) Stop(streams_.begin()->first);

    Object& stream = Scene::root().AddChild("SoundPoolStream");
    stream.KeepAcrossScenes();
    auto& source = stream.Add<AudioSource>(clips_.at(fileID));
    source.SetVolume(volume);
    source.Play();
    streams_[++lastStreamID_] = source;
    return lastStreamID_;
}

AudioSource* EngineSoundPool::Find(int streamID) const {
    const auto found = streams_.find(streamID);
    return found == streams_.end() ? nullptr : found->second.get();
}

void EngineSoundPool::Pause(int streamID) {
    if (AudioSource* source = Find(streamID)) source->Pause();
}

void EngineSoundPool::Stop(int streamID) {
    if (AudioSource* source = Find(streamID)) {
        source->Stop();
        source->object().Destroy();
    }
    streams_.erase(streamID);
}

void EngineSoundPool::SetVolume(int streamID, float volume) {
    if (AudioSource* source = Find(streamID)) source->SetVolume(volume);
}

}  // namespace platform
