#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/base/ContentIndex.h"
#include "engine/base/Log.h"
#include "engine/scene/Registry.h"
#include "engine/time/Time.h"

namespace engine {

AudioSource::~AudioSource() {
    Silence();
}

float AudioSource::clipLength() const {
    const auto found = ContentIndex::soundLengths().find(clip_);
    return found == ContentIndex::soundLengths().end() ? 0 : found->second;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioOutput::SetGain(voice_, volume_);
}

void AudioSource::Play(float delay, float startTime) {
    Stop();
    if (clipLength() <= 0) {
        Log::Error("Missing sound: " + clip_);
        return;
    }
    // Even with no delay it begins at the end of the frame, so that a volume set after this call counts from the start.
    state_ = State::Waiting;
    delay_ = delay;
    time_ = std::fmod(std::max(startTime, 0.0f), clipLength());
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    Silence();
    state_ = State::Paused;
}

void AudioSource::Stop() {
    Silence();
    state_ = State::Stopped;
    time_ = 0;
}

void AudioSource::Silence() {
    AudioOutput::Stop(std::exchange(voice_, 0));
}

void AudioSource::Advance() {
    if (state_ == State::Waiting) {
        if (delay_ > Time::kStep / 2) {
            delay_ -= Time::kStep;
            return;
        }
        state_ = State::Playing;
        voice_ = AudioOutput::Start(clip_, time_, loop, volume_);
    } else if (state_ == State::Playing) {
        time_ += Time::kStep;
        if (time_ < clipLength()) return;
        if (loop) {
            time_ -= clipLength();
        } else {
            // The device's clock is not the game's, so the last samples may still be on their way.
            AudioOutput::Release(std::exchange(voice_, 0));
            Stop();
        }
    }
}

void AudioSource::AdvanceAll() {
    for (AudioSource* source : RunningComponents<AudioSource>()) source->Advance();
    AudioOutput::Update();
}

}  // namespace engine
