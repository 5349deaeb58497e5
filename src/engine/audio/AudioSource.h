#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Plays one clip of content/sound/, in real time whatever the time scale. It behaves the same with no sound device.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip) : clip_(std::move(clip)) {}
    ~AudioSource() override;

    const std::string& clip() const { return clip_; }
    float clipLength() const;  // seconds

    float volume() const { return volume_; }
    void SetVolume(float volume);  // kept within 0 to 1
    bool loop = false;

    // From that many seconds into the clip. A missing clip is a logged error.
    void Play(float delay = 0, float startTime = 0);
    void Pause();
    void Stop();
    // True during the delay as well.
    bool isPlaying() const { return state_ == State::Waiting || state_ == State::Playing; }
    float time() const { return time_; }

    void OnDisable() override { Stop(); }

    // Called by the frame loop.
    static void AdvanceAll();

private:
    enum class State { Stopped, Waiting, Playing, Paused };

    void Advance();
    void Silence();

    std::string clip_;
    State state_ = State::Stopped;
    float volume_ = 1;
    float delay_ = 0;
    float time_ = 0;
    int voice_ = 0;
};

}  // namespace engine
