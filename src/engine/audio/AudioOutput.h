#pragma once

#include <string>
#include <vector>

namespace engine {

// The sound device. While it is closed, or when there is none, every operation does nothing.
class AudioOutput {
public:
    using Voice = int;  // 0 is none
    static constexpr int kSampleRate = 44100;

    // Logs one line and stays closed when the machine has no sound device.
    static void OpenDevice();
    // A device that plays into Render instead of a speaker.
    static void OpenLoopback();
    static void Close();
    // Silences everything where it stands, or lets it go on.
    static void SetSuspended(bool suspended);

    static Voice Start(const std::string& clip, float startTime, bool loop, float gain);
    static void SetGain(Voice voice, float gain);
    static void Stop(Voice voice);
    // Lets the voice play to its end and then forgets it.
    static void Release(Voice voice);
    // Keeps the long clips fed; call it in every frame.
    static void Update();

    // The loopback device's next sample frames, left and right in turn.
    static std::vector<float> Render(int frames);
};

}  // namespace engine
