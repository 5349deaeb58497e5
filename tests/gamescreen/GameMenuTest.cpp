/*
 * Drives the menu of a running race through its buttons and the back key, and checks after each
 * step which layer is open and whether the table takes input. Every test starts from the board
 * that the fixture deals, and the waits between presses give a popup time to open or close before
 * the next step looks at it.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "gamescreen/GameMenu.h"
#include "gamescreen/GameUI.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

using testing::ElementsAre;

class GameMenuTest : public RaceTest {
protected:
    GameMenuTest() { Deal({.board = "6h Kd Ks Kc", .waste = "5h"}); }
    bool MenuIsOpen() { return GameUI::InScene().gameMenu->activeSelf(); }
    void PressBack() {
        Back();
        Wait(1);
    }
};

TEST_F(GameMenuTest, EachBackPressOpensOrClosesOneThing) {
    Press("powerupButton");
    PressBack();
    EXPECT_FALSE(MenuIsOpen());
    PressBack();
    // Each of these lies over the menu, so one back press may take away only that layer. The
    // menu's own close button can be pressed again once nothing covers it.
    for (const char* over : {"optionsButton", "quitButton"}) {
        Press(over);
        Wait(1);
        PressBack();
        EXPECT_TRUE(CanPress("gameMenu/closeButton")) << over;
    }
    PressBack();
    EXPECT_FALSE(MenuIsOpen());
    // The 6h fits on the 5h of the waste, so this tap lands only if closing the menu gave the
    // table its input back.
    Tap("6h");
    EXPECT_EQ(WasteTop(), "6h");
}

TEST_F(GameMenuTest, ClosingTheQuitWarningLeadsBackToTheMenu) {
    Press("menuButton");
    Wait(1);
    EXPECT_THAT(ControlsIn("gameMenu"), ElementsAre("closeButton", "restartButton", "optionsButton", "quitButton"));
    Press("quitButton");
    Wait(1);
    EXPECT_THAT(ControlsIn("quitWarningPopup"), ElementsAre("closeButton", "quitButtonNoAd"));
    Press("quitWarningPopup/closeButton");
    Wait(1);
    EXPECT_TRUE(MenuIsOpen());
    EXPECT_FALSE(core().InputsEnabled());
}

TEST_F(GameMenuTest, RestartTakesTheFeeOrOpensTheShop) {
    // Leaves 499 coins, one fewer than the restart costs.
    UserData::RemoveCoins(UserData::coins - 499);
    Press("menuButton");
    Press("restartButton");
    Wait(1);
    EXPECT_TRUE(GameUI::InScene().IsShopOpen());
    PressBack();
    // Closing the shop uncovers the menu, which still holds the table's input back.
    EXPECT_FALSE(core().InputsEnabled());

    // 499 + 1 = 500, so the restart now goes through and leaves exactly 0.
    UserData::AddCoins(1, false);
    Press("restartButton");
    Wait(0.5f);
    EXPECT_EQ(UserData::coins, 0);
    EXPECT_FALSE(core().raceHasStarted);
}

// A key let go within the frame that it went down in, as a quick tap on a keyboard often is.
TEST_F(GameMenuTest, QuickBackTapsOpenAndCloseTheMenuInTurn) {
    for (int tap = 1; tap <= 4; ++tap) {
        engine::Input::SetBackDown(true);
        engine::Input::SetBackDown(false);
        Wait(1);
        EXPECT_EQ(MenuIsOpen(), tap % 2 == 1) << "after tap " << tap;
    }
}

}  // namespace
