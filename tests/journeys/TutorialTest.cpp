#include "drive/RacePlayer.h"
#include "engine/settings/Settings.h"
#include "profile/PlayerPrefsKeys.h"
#include "support/RaceTest.h"

namespace {

using Keys = PlayerPrefsKeys;

class NewPlayerTest : public RaceTest, public testing::WithParamInterface<int> {};

// The player throws whenever a step leaves it without a move.
TEST_P(NewPlayerTest, IsNeverStuckInTheFirstFourLevels) {
    options.seed = GetParam();
    Launch();
    for (int level = 1; level <= 4; ++level) {
        GameCore::levelID = level;
        Scene::Load(GameCore::GetGameSceneName());
        Wait(0.5f);
        drive::RacePlayer player(game());
        player.throwsTheRace = level == 3;
        player.PlayToEnd();
    }
    for (std::string_view step : {Keys::TutorialIntroDone, Keys::TutorialPowerupsDone, Keys::TutorialRewindDone,
                                  Keys::TutorialCompletedTracked}) {
        EXPECT_EQ(Settings::GetInt(step), 1) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayerTest, testing::Range(1, 6));

}  // namespace
