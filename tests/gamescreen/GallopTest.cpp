#include "engine/audio/AudioSource.h"
#include "support/RaceTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using GallopTest = RaceTest;

// Sounds that overlap play on copies of their source, anywhere in the scene.
int GallopsPlaying() {
    int count = 0;
    Scene::root().Visit([&](Object& object) {
        const auto* source = object.Find<AudioSource>();
        if (source && object.name() == SoundManager::snd_galloping1) count += source->isPlaying();
    });
    return count;
}

TEST_F(GallopTest, IsHeardOnceAndEndsWithALostRace) {
    Deal({.board = "3h 4h 5h 6h 7h Kd Ks Kc", .waste = "9h", .stock = "2c"});
    Draw();
    Tap("3h 4h 5h 6h 7h");
    Press("rewindButton");
    Wait(1.1f);
    Tap("7h");
    EXPECT_EQ(GallopsPlaying(), 1);
    Press("endLevelButton1");
    EXPECT_EQ(GallopsPlaying(), 0);
}

}  // namespace
