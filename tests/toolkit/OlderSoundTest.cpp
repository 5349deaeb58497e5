/*
 * Checks two sound handlers that play through a pool of native streams beside the audio sources in
 * the scene. The fixture builds a handler with three named sources at half volume, and the tests
 * compare the volumes of the streams that are sounding after each command.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "platform/desktop/EngineSoundPool.h"
#include "support/GameTest.h"
#include "toolkit/sound/older/SoundHandlerAndroid.h"
#include "toolkit/sound/older/SoundHandlerOld.h"

namespace {

class OlderSound : public EngineTest {
protected:
    template <class Handler>
    Handler& Add() {
        const Template build = [](Object& object) {
            for (const char* name : {"coins", "wind", "menu_music"})
                object.AddChild(name).Add<AudioSource>(name).SetVolume(0.5f);
            object.Add<Handler>(std::make_unique<platform::EngineSoundPool>());
        };
        return Instantiate(build, Scene::root()).Get<Handler>();
    }

    // Streams that have stopped are left out, so the length of the result also tells how many are
    // sounding.
    static std::vector<float> StreamVolumes() {
        std::vector<float> volumes;
        for (const Object& stream : Scene::FindAll("SoundPoolStream")) {
            if (stream.Get<AudioSource>().isPlaying()) volumes.push_back(stream.Get<AudioSource>().volume());
        }
        return volumes;
    }
};

TEST_F(OlderSound, TheAndroidHandlerPlaysEffectsNativelyAndMusicOnSources) {
    auto& handler = Add<SoundHandlerAndroid>();
    handler.SetAmbientSound("menu_music");
    handler.Init();
    EXPECT_TRUE(handler.PlaySound("menu_music")->isPlaying());
    // The returned source stays silent because the effect sounds on a stream.
    EXPECT_FALSE(handler.PlaySound("coins")->isPlaying());
    handler.PlaySoundWithDelay("coins", 0.1f);
    // The delayed copy has not started yet, and the music is on a source, so one stream is
    // counted.
    EXPECT_EQ(StreamVolumes(), std::vector{0.5f});
    Wait(0.1f);
    handler.ChangeVolumeAll(0.5f);
    // Both copies are scaled, 0.5 * 0.5 = 0.25.
    EXPECT_EQ(StreamVolumes(), (std::vector{0.25f, 0.25f}));

    const AudioSource& loop = *handler.LoopSound("coins");
    handler.StopSound("coins");
    // One stop ends both earlier copies and the loop.
    EXPECT_TRUE(StreamVolumes().empty());
    EXPECT_FALSE(loop.isPlaying());
}

TEST_F(OlderSound, TheOldHandlerSteersOnlyANamesLastStream) {
    auto& handler = Add<SoundHandlerOld>();
    handler.PlaySound("wind", false);
    handler.PlaySound("wind", false);
    EXPECT_FALSE(handler.IsPlaying("wind"));
    handler.ChangeVolumeAll(0.5f);
    // Two streams sound, but only the second is scaled to 0.25. The pause below silences that same
    // one and leaves the first at 0.5.
    EXPECT_EQ(StreamVolumes(), (std::vector{0.5f, 0.25f}));
    handler.PauseSound("wind");
    EXPECT_EQ(StreamVolumes(), std::vector{0.5f});

    handler.LoopSound("coins");
    // A looped sound must still count as playing after five seconds.
    Wait(5);
    EXPECT_TRUE(handler.IsPlaying("coins"));
    handler.StopSound("coins", true);
    EXPECT_FALSE(handler.IsPlaying("coins"));
}

}  // namespace
