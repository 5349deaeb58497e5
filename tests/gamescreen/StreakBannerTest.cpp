/*
 * Plays a run of cards, ends it with a draw and reads the sum that the streak banner then writes.
 */
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/StreakPanel.h"
#include "profile/PlayerPrefsKeys.h"
#include "support/RaceTest.h"

namespace {

using StreakBannerTest = RaceTest;

// The coins are written plainly, as long as a streak may pay at the highest jockey level.
TEST_F(StreakBannerTest, WritesTheCoinsWithTheJockeysBonusAndTheDoubling) {
    // Each card adds 30: 17 cards make 510, and +100% gives 1020. The doubler counts as a sixth
    // card, so 180 * 1.3 * 2 = 468.
    const struct {
        const char* run;
        int jockeyLevel;
        const char* line;
    } cases[]{{"3h 4h 5h 6h 7h", 1, "+150"},
              {"doubler 3h 4h 5h 6h 7h", 3, "+468 (+30%) (x2)"},
              {"3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Qd Jd 10d 9d 8d 7d", 10, "+1020 (+100%)"}};
    for (const auto& [run, jockeyLevel, line] : cases) {
        // The Kd stays on the board, so the run does not clear it and end the race.
        Deal({.board = std::string(run) + " Kd", .waste = "2s", .stock = "9c 9d"});
        Settings::SetInt(PlayerPrefsKeys::PlayerLevel, jockeyLevel);
        Tap(run);
        Draw();
        Wait(1);
        EXPECT_EQ(GameUI::InScene().streakPanel->coinsText->text(), line) << run;
        EXPECT_TRUE(Shows(line)) << run;
    }
}

}  // namespace
