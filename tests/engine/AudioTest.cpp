#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"

namespace {

using engine::AudioOutput;

// A clip long enough to be decoded as it plays: four seconds of galloping, one channel, at the device's rate.
constexpr std::string_view kStreamed = "horse_galloping1";
constexpr int kStreamedFrames = 4 * AudioOutput::kSampleRate;

// What the loopback device plays, fed once a frame as the frame loop does.
class Stream : public EngineTest {
protected:
    Stream() { AudioOutput::OpenLoopback(); }
    ~Stream() override { AudioOutput::Close(); }

    // The left channel of the next frames, from the start of the clip at that second.
    static std::vector<float> Play(bool loop, float startTime, int frames) {
        AudioOutput::Start(std::string(kStreamed), startTime, loop, 1);
        std::vector<float> left;
        while (int(left.size()) < frames) {
            const std::vector<float> both = AudioOutput::Render(AudioOutput::kSampleRate / Time::kFramesPerSecond);
            for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
            AudioOutput::Update();
        }
        left.resize(std::size_t(frames));
        return left;
    }

    // The first frame from which the two differ, or -1.
    static int FirstDifference(const std::vector<float>& played, int from, const std::vector<float>& expected,
                               int expectedFrom, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (std::abs(played.at(from + i) - expected.at(expectedFrom + i)) > 1e-5f) return from + i;
        }
        return -1;
    }
};

TEST_F(Stream, ALoopJoinsOnTheSampleAndAClipThatDoesNotLoopEndsOnIt) {
    const std::vector<float> looped = Play(true, 0, 2 * kStreamedFrames + AudioOutput::kSampleRate);
    AudioOutput::Close();
    AudioOutput::OpenLoopback();
    const std::vector<float> once = Play(false, 0, kStreamedFrames + AudioOutput::kSampleRate);

    const auto loud = [](const std::vector<float>& samples, int from, int to) {
        float peak = 0;
        for (int i = from; i < to; ++i) peak = std::max(peak, std::abs(samples.at(i)));
        return peak;
    };
    ASSERT_GT(loud(looped, 0, kStreamedFrames), 0.01f);
    // The second time round, and the start of the third, repeat the first exactly: no gap, nothing lost or doubled.
    EXPECT_EQ(FirstDifference(looped, kStreamedFrames, looped, 0, kStreamedFrames + AudioOutput::kSampleRate), -1);
    EXPECT_EQ(FirstDifference(once, 0, looped, 0, kStreamedFrames), -1);
    EXPECT_EQ(loud(once, kStreamedFrames, int(once.size())), 0);
}

TEST_F(Stream, StartsWhereItIsAskedToAndStillJoins) {
    constexpr float kStart = 1.5f;
    constexpr int kSkipped = int(kStart * AudioOutput::kSampleRate);
    const std::vector<float> fromStart = Play(true, 0, 2 * kStreamedFrames);
    AudioOutput::Close();
    AudioOutput::OpenLoopback();
    const std::vector<float> later = Play(true, kStart, kStreamedFrames);
    EXPECT_EQ(FirstDifference(later, 0, fromStart, kSkipped, kStreamedFrames), -1);
}

}  // namespace
