#pragma once

#include <map>
#include <vector>

#include "engine/Names.h"
#include "platform/SoundPool.h"

namespace platform {

// Stands in for the native sound pool with the engine's own audio. An asset is the clip of the same file name.
class EngineSoundPool : public SoundPool {
public:
    ~EngineSoundPool() override;

    void MakePool(int maxStreams) override { maxStreams_ = maxStreams; }
    int Load(const std::string& assetPath) override;
    int Play(int fileID, float volume) override;
    void Pause(int streamID) override;
    void Stop(int streamID) override;
    void SetVolume(int streamID, float volume) override;

private:
    AudioSource* Find(int streamID) const;

    int maxStreams_ = 0;
    int lastStreamID_ = 0;
    std::vector<std::string> clips_;
    std::map<int, Ref<AudioSource>> streams_;
};

}  // namespace platform
