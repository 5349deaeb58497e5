/*
 * Plays sounds through the sound manager and judges them by ear, as the peak of the samples that
 * the loopback output renders. The fixture opens that output and builds one manager for every
 * test. Each frame stepped is followed by rendering one frame's worth of samples, so game time and
 * heard time advance together. The tests then compare peaks with thresholds for audible, clipping
 * and silent.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using engine::AudioOutput;

// Listens to the game on the loopback device.
class Sound : public EngineTest {
protected:
    Sound() {
        AudioOutput::OpenLoopback();
        Instantiate(scenes::BuildSoundManager, Scene::root());
    }
    ~Sound() override { AudioOutput::Close(); }

    // Takes the largest absolute sample over the rounded number of frames. Calls that ignore the
    // result just let time pass, with the audio drained along the way.
    float PeakOfNext(float seconds) {
        float peak = 0;
        for (int frame = engine::RoundToInt(seconds * Time::kFramesPerSecond); frame > 0; --frame) {
            Step();
            for (const float sample : AudioOutput::Render(AudioOutput::kSampleRate / Time::kFramesPerSecond))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    static SoundManager& sounds() { return SoundManager::instance; }

    static constexpr float kSilent = 1e-4f;
};

TEST_F(Sound, EverySoundIsHeardAtOnceAndNeverClips) {
    for (const std::string_view name : SoundManager::allSounds) {
        const float length = sounds().PlaySound(name)->clipLength();
        EXPECT_GT(PeakOfNext(0.1f), 0.002f) << name;
        EXPECT_LT(PeakOfNext(length), 0.9f) << name;
        // By now 0.1 s and the whole clip length have been rendered; another 0.1 s of slack goes
        // by unjudged before silence is demanded.
        PeakOfNext(0.1f);
        EXPECT_LT(PeakOfNext(0.1f), kSilent) << name << " did not end";
    }
}

TEST_F(Sound, MusicFadesInFromSilenceLoopsAndFadesOutWithoutStopping) {
    const AudioSource& music = *sounds().LoopSound(SoundManager::snd_menu_music, 55);
    sounds().ChangeVolumeSound(SoundManager::snd_menu_music, 0);
    sounds().FadeSound(SoundManager::snd_menu_music, 1, 2);
    const float atFirst = PeakOfNext(0.1f);
    // Counted from second 55, the 0.1 s above and these length - 54 s end 1.1 s past the end of
    // the clip, so the next peak is heard after the loop has wrapped.
    PeakOfNext(music.clipLength() - 54);
    EXPECT_EQ(music.volume(), 1);
    // The floor of 0.02 matters when atFirst is 0, since 8 times nothing would let the faintest
    // sound pass.
    EXPECT_GT(PeakOfNext(1), std::max(8 * atFirst, 0.02f));

    // Delay and fade add up to 0.75 s, so both end within the 1 s rendered next.
    sounds().FadeSoundWithDelay(SoundManager::snd_menu_music, 0, 0.25f, 0.5f);
    EXPECT_GT(PeakOfNext(1), 0.02f);
    EXPECT_LT(PeakOfNext(0.5f), kSilent);
    EXPECT_TRUE(music.isPlaying());
}

// The race starts its ambience anywhere in the first 20 seconds.
TEST_F(Sound, TheLoopsAreLongEnough) {
    EXPECT_GE(sounds().LoopSound(SoundManager::snd_menu_music)->clipLength(), 45);
    EXPECT_GE(sounds().LoopSound(SoundManager::snd_store_loop)->clipLength(), 45);
    EXPECT_GT(sounds().LoopSound(SoundManager::snd_race_ambient)->clipLength(), 20);
}

TEST_F(Sound, EachChannelIsSwitchedOffOnItsOwn) {
    sounds().LoopSound(SoundManager::snd_galloping1);
    sounds().ChangeVolumeAll(0);
    sounds().PlaySound(SoundManager::snd_coins);
    EXPECT_LT(PeakOfNext(0.5f), kSilent);
    sounds().LoopSound(SoundManager::snd_menu_music);
    EXPECT_GT(PeakOfNext(0.5f), 0.02f);
    sounds().ChangeVolumeAmbiantSound(0);
    PeakOfNext(0.1f);
    EXPECT_LT(PeakOfNext(0.5f), kSilent);
    sounds().ChangeVolumeAll(1);
    // The music is still switched off here, so this is the gallop, which has to have gone on
    // looping while it was muted.
    EXPECT_GT(PeakOfNext(0.5f), 0.02f);
}

TEST_F(Sound, OverlappingPlaysGetCopiesThatAreUsedAgain) {
    // A play that still waits out its delay already holds its source, so the second play at 0.9 s
    // must get another.
    AudioSource* first = sounds().PlaySoundWithDelay(SoundManager::snd_button1, 1);
    EXPECT_LT(PeakOfNext(0.9f), kSilent);
    AudioSource* second = sounds().PlaySound(SoundManager::snd_button1);
    EXPECT_NE(first, second);
    Wait(2);
    EXPECT_EQ(sounds().PlaySound(SoundManager::snd_button1), first);
    EXPECT_EQ(sounds().PlaySound(SoundManager::snd_button1), second);

    ExpectError("Sound for key hush not found!");
    EXPECT_EQ(sounds().PlaySound("hush"), nullptr);
}

TEST_F(Sound, ASecondServiceRemovesItself) {
    const Ref<SoundManager> first = SoundManager::instance;
    const Ref<Object> second = Instantiate(scenes::BuildSoundManager, Scene::root());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::instance, first);
}

}  // namespace
