#include <gmock/gmock.h>

#include "drive/Commands.h"
#include "drive/RacePlayer.h"
#include "drive/TableView.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

using testing::HasSubstr;
using Player = RaceTest;

TEST_F(Player, TakesTheLongestRunThatItCanSee) {
    // The five leads to the longer run only for one who looks under the face-down cards.
    Deal({.board = "5h/4h/3h/2h 7h/8h^", .waste = "6s", .stock = "Kc"});
    drive::RacePlayer player(game());
    for (const char* top : {"7h", "8h", "Kc"}) {
        EXPECT_TRUE(player.PlayMove());
        EXPECT_EQ(WasteTop(), top);
    }
    EXPECT_EQ(player.PlayToEnd(), 0);
    EXPECT_FALSE(player.PlayMove());
}

TEST_F(Player, GetsANewcomerThroughEveryLockingTutorialStep) {
    // That step comes only after the other two, and needs a paying streak in the middle of a race.
    const auto isDone = [] { return Settings::GetInt(PlayerPrefsKeys::TutorialDailyRewardDone) == 1; };
    for (int level = 1; level <= 60 && !isDone(); ++level) {
        drive::OpenRace(game(), level);
        drive::RacePlayer player(game());
        player.throwsTheRace = level == 2;  // for the rewind step
        player.PlayToEnd();
    }
    EXPECT_TRUE(isDone());
}

using DriveTool = RaceTest;

TEST_F(DriveTool, RaceOpensALevelFreeOfChargeAndTableDescribesIt) {
    PrepareRacer();
    const int coins = UserData::coins;
    for (const char* line : {"table", "race 0", "race 613", "race 100037"})
        EXPECT_THAT(drive::RunCommand(game(), line), HasSubstr("error")) << line;
    EXPECT_EQ(drive::RunCommand(game(), "race 181"), "{}");
    EXPECT_EQ(LevelSelection::lastMapScene, "LevelSelection_Map_Part2");
    EXPECT_EQ(UserData::coins, coins);

    Deal({.board = "bomb/Kd", .waste = "6h", .stock = ""});
    EXPECT_THAT(
        drive::RunCommand(game(), "table"),
        testing::MatchesRegex(
            R"(\{"levelID":5,"raceHasStarted":true,"inputEnabled":true,"streak":0,"medal":1,)"
            R"("board":\[\{"x":[0-9]+,"y":[0-9]+,"value":2,"suit":1,"type":"Bomb","onTop":true,"faceUp":true\},)"
            R"(.*"stock":\[\],"waste":\[\{.*"value":6,"suit":2,.*)"));
}

}  // namespace
