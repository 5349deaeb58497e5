#include <functional>

#include "drive/RacePlayer.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Time.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "support/MapTest.h"

namespace {

// A screen left alone is drawn a few times a second, as long as all that moves on it is its ambient motion. Whatever
// plays once there, after the screen has settled, would be drawn at full rate all the while.
class StillScreens : public MapTest {
protected:
    // The steps, of three seconds after the screen has settled, in which something passed over it once.
    int PassingSteps() {
        Wait(5);
        int passing = 0;
        for (int step = 0; step < 3 * Time::kFramesPerSecond; ++step) {
            Step();
            passing += engine::PassingMotion::InLatestStep();
        }
        return passing;
    }
};

TEST_F(StillScreens, LeftAloneOnlyTheirAmbientMotionGoesOnAndACountdownOnceASecond) {
    // A countdown changes its text once a second.
    constexpr int kMost = 3 + 1;
    PreparePlayerAt(30);
    Settings::SetInt(PlayerPrefsKeys::HasSeenWeekendBundle, 1);
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"title", [] {}},
        {"map", [this] { OpenMap(); }},
        {"level popup", [this] { ChooseLevel(30); }},
        {"map again", [this] { Press("closeButton"); }},
        {"shop", [] { LevelSelection::instance->CoinShopButtonPressed(); }},
        {"options",
         [this] {
             Back();
             Wait(1);
             Press("menuButton");
         }},
        {"daily reward",
         [this] {
             clock().Advance(TimeSpan::FromDays(1));
             Scene::Load("StartScreen");
             Wait(0.5f);
             OpenMap();
             WaitFor("LoginRewardPopup/claimButton");
         }},
        {"bonus map", [] { Scene::Load(LevelSelection::mapSceneNames[4]); }},
        {"race that waits for the player",
         [this] {
             Race(12);
             drive::RacePlayer(game()).WaitForTurn();
         }},
        {"paused race",
         [this] {
             Press("menuButton");
             WaitFor("restartButton");
         }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        EXPECT_LE(PassingSteps(), kMost);
    }
}

}  // namespace
