/*
 * Plays a straight flush, takes it back and plays on, to check that the galloping sounds once and
 * stops when the level ends.
 */
#include "support/RaceTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using GallopTest = RaceTest;

TEST_F(GallopTest, IsHeardOnceAndEndsWithALostRace) {
    Deal({.board = "3h 4h 5h 6h 7h Kd Ks Kc", .waste = "9h", .stock = "2c"});
    Draw();
    Tap("3h 4h 5h 6h 7h");
    Press("rewindButton");
    Wait(1.1f);
    Tap("7h");
    EXPECT_EQ(TimesPlaying(SoundManager::snd_galloping1), 1);
    Press("endLevelButton1");
    EXPECT_EQ(TimesPlaying(SoundManager::snd_galloping1), 0);
}

}  // namespace
