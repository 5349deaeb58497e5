#pragma once

#include <string>

namespace platform {

// A phone's native pool of short sounds. Operations on an id that it does not know do nothing.
class SoundPool {
public:
    static constexpr int kNone = -1;

    virtual ~SoundPool() = default;

    // When more streams than that play, the oldest gives way.
    virtual void MakePool(int maxStreams) = 0;
    // Both return an id, or kNone.
    virtual int Load(const std::string& assetPath) = 0;
    virtual int Play(int fileID, float volume) = 0;

    virtual void Pause(int streamID) = 0;
    virtual void Stop(int streamID) = 0;
    virtual void SetVolume(int streamID, float volume) = 0;
};

}  // namespace platform
