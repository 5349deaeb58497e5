/*
 * Checks what the power-ups cost and what they do to a dealt table. A test deals known cards, sets
 * the coins and held items, presses controls and compares coins, items and cards. The controls
 * with a price share three tests that run once for each entry of kControls, and the tests after
 * them cover horseshoes, videos and special cases. Coins and items are set after the deal, so that
 * starting the race cannot change them.
 */
#include "cardtable/powerups/PowerUpPanel.h"
#include "drive/TableView.h"
#include "engine/settings/Settings.h"
#include "gamescreen/GameUI.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

using Keys = PlayerPrefsKeys;

class PowerupsTest : public RaceTest {
protected:
    // AddCoins takes a difference: a player with 500 who should have 200 gets -300.
    void SetCoins(int coins) { UserData::AddCoins(coins - UserData::coins, false); }
};

// One control and how to read its price and change its stock. These are functions, so the values
// are looked up while a test runs and not when the table is built before main.
struct PricedControl {
    std::string name;
    int (*price)();
    int (*held)();
    void (*setHeld)(int count);
};

// Sprints and wildcards are set by adding the difference to what is held, the other two by writing
// the setting.
const PricedControl kControls[]{
    {"rewindButton", [] { return CoinAmounts::rewind1stUse.at(0); },
     [] { return Settings::GetInt(Keys::PurchasedRewinds); },
     [](int n) { Settings::SetInt(Keys::PurchasedRewinds, n); }},
    {"addCardsButton", [] { return CoinAmounts::extraCards1stUse.at(0); },
     [] { return Settings::GetInt(Keys::PurchasedMoreCards); },
     [](int n) { Settings::SetInt(Keys::PurchasedMoreCards, n); }},
    {"sprintButton", [] { return CoinAmounts::sprint.at(0); }, [] { return Settings::GetInt(Keys::SprintAmount); },
     [](int n) { UserData::AddSprints(n - Settings::GetInt(Keys::SprintAmount)); }},
    {"wildcardButton", [] { return CoinAmounts::goldenHS.at(0); }, [] { return UserData::GetNumberOfWildCards(); },
     [](int n) { UserData::AddWildCards(n - UserData::GetNumberOfWildCards()); }}};

class PricedControlTest : public PowerupsTest, public testing::WithParamInterface<PricedControl> {
protected:
    // With the free rewind spent and the stock used up, every control has its price. True when the press did its work.
    bool UseWith(int coins, int held) {
        // Drawing the only stock card, taking it back with the free rewind and drawing it again
        // leaves no free rewind and an empty stock.
        Deal({.board = "Kh Kd Ks Kc Qh Qd Qs", .waste = "5h", .stock = "8c"});
        Draw();
        Press("rewindButton");
        Wait(1);
        Draw();
        Wait(1.5f);
        SetCoins(coins);
        GetParam().setHeld(held);
        // Board, stock and waste together, so one comparison shows the work of any of the four
        // controls.
        const std::string before = Table();
        Press(GetParam().name);
        Wait(3);
        return Table() != before;
    }
    std::string Table() { return Board() + "|" + Stock() + "|" + WasteTop(); }
};

TEST_P(PricedControlTest, IsPaidWithCoins) {
    EXPECT_TRUE(UseWith(GetParam().price(), 0));
    EXPECT_EQ(UserData::coins, 0);
}

TEST_P(PricedControlTest, UsesAHeldItemBeforeCoins) {
    // The coins would do as well, which shows that the held item goes first: one of two is used
    // and the coins stay.
    EXPECT_TRUE(UseWith(9000, 2));
    EXPECT_EQ(UserData::coins, 9000);
    EXPECT_EQ(GetParam().held(), 1);
}

TEST_P(PricedControlTest, OpensTheShopWhenACoinIsMissing) {
    // One coin short: nothing may happen on the table and nothing may be taken.
    EXPECT_FALSE(UseWith(GetParam().price() - 1, 0));
    EXPECT_EQ(UserData::coins, GetParam().price() - 1);
    EXPECT_TRUE(GameUI::InScene().IsShopOpen());
    Back();
    // Closing the shop must give the cards their input back.
    WaitUntil([&] { return core().InputsEnabled(); }, "the cards");
}

INSTANTIATE_TEST_SUITE_P(Each, PricedControlTest, testing::ValuesIn(kControls),
                         [](const auto& info) { return info.param.name; });

TEST_F(PowerupsTest, ASilverHorseshoeIsUsedThenBoughtAndThenTooDear) {
    Deal({.board = "Kh Kd Ks", .waste = "9h"});
    SetCoins(200);
    Press("powerupButton");
    Press("slot5");
    EXPECT_EQ(WasteTop(), "shoe5");
    EXPECT_EQ(UserData::coins, 200);

    // The held horseshoe is gone, so the slot now offers to sell one. Buying takes 100 of the 200
    // coins, and the second press on the slot plays it.
    for (const char* control : {"powerupButton", "slot5", "buyButton", "slot5"}) Press(control);
    EXPECT_EQ(UserData::coins, 100);

    // The 100 coins left do not cover the second purchase, so the shop opens and nothing is
    // bought.
    for (const char* control : {"powerupButton", "slot5", "buyButton"}) Press(control);
    EXPECT_TRUE(GameUI::InScene().IsShopOpen());
    EXPECT_EQ(UserData::coins, 100);
    EXPECT_EQ(UserData::GetNumberOfHorseShoes(5), 0);
}

TEST_F(PowerupsTest, ASprintThatEmptiesTheBoardLeavesTheScreenBlocked) {
    Deal({.board = "Kh Kd Ks", .waste = "5h"});
    UserData::AddSprints(1);
    Press("sprintButton");
    Wait(2.5f);
    EXPECT_EQ(Board(), "");
    EXPECT_FALSE(core().InputsEnabled());
    EXPECT_FALSE(CanPress("wildcardButton"));
}

TEST_F(PowerupsTest, NewStockCardsGiveNoInputBackUnderAPopup) {
    Deal({.board = "Kh Kd Ks", .waste = "5h", .stock = "8c"});
    Draw();
    Press("addCardsButton");
    // The touch blocker keeps the player from the menu here, but not the popup of a challenge just won.
    GameUI::InScene().MenuButtonPressed();
    // Time for the new cards to arrive. Their arrival must not turn the input on while the menu is
    // open.
    Wait(2);
    EXPECT_FALSE(core().InputsEnabled());
    Press("gameMenu/closeButton");
    Draw();
    // The added cards are five, and one has just been drawn.
    EXPECT_EQ(core().stock.size(), 4u);
}

// A player who draws the last cards in quick taps keeps tapping where the deck was after it has run out.
TEST_F(PowerupsTest, TapsWhereTheDeckWasSpendNothing) {
    Deal({.board = "Kh Kd Ks", .waste = "5h", .stock = "8c 8d"});
    // Both a held item and coins are there to be lost, so a stray tap on a control would show in
    // either.
    Settings::SetInt(Keys::PurchasedMoreCards, 2);
    SetCoins(9000);
    // Taken while a card still lies there, since an empty deck has no card to ask.
    const Vec2 deck = *drive::TapPoint(core().stock.back());
    // Eight taps for two cards, so the later ones hit the empty place.
    for (int tap = 0; tap < 8; ++tap) {
        game().Tap(deck);
        Wait(0.15f);
    }
    Wait(2);
    ASSERT_TRUE(core().stock.empty());
    // The control can be pressed, so the taps spent nothing because they missed it and not because
    // it was blocked.
    EXPECT_TRUE(CanPress("addCardsButton"));
    EXPECT_EQ(Settings::GetInt(Keys::PurchasedMoreCards), 2);
    EXPECT_EQ(UserData::coins, 9000);
}

TEST_F(PowerupsTest, RewindsGrowDearerButNotForAHeldOne) {
    Deal({.board = "Kh Kd Ks", .waste = "5h", .stock = "8c 8d"});
    Settings::SetInt(Keys::PurchasedRewinds, 1);
    std::vector<int> paid;
    for (int i = 0; i < 6; ++i) {
        Draw();
        const int before = UserData::coins;
        Press("rewindButton");
        paid.push_back(before - UserData::coins);
    }
    // The free and the held rewind cost nothing. The third is the first one paid and costs 50, so
    // the held one did not raise the price. From the fifth on it stays at 100.
    EXPECT_EQ(paid, (std::vector{0, 0, 50, CoinAmounts::rewind2ndUse.at(0), 100, 100}));
}

TEST_F(PowerupsTest, RefillingTwoHorseshoesIsATenthOffAndCountsAsBuyingThem) {
    Deal({.board = "Kh Kd Ks", .waste = "9h"});
    for (const char* control : {"powerupButton", "slot5", "powerupButton"}) Press(control);
    WaitFor("slot6");
    // One used horseshoe is not enough for the refill offer.
    EXPECT_FALSE(CanPress("refillHolder"));
    SetCoins(1000);
    for (const char* control : {"slot6", "powerupButton", "refillHolder"}) Press(control);
    // Two at 100 each less a tenth are 180, and 1000 - 180 = 820.
    EXPECT_EQ(UserData::coins, 820);
    for (const char* control : {"slot6", "powerupButton", "slot6", "buyButton"}) Press(control);
    // The refill counted as the first purchase, so this one has the price of the second.
    EXPECT_EQ(UserData::coins, 820 - CoinAmounts::silverHS2ndUse.at(0));
}

TEST_F(PowerupsTest, OneVideoALevelPaysAHorseshoeIfItIsWatchedToTheEnd) {
    Deal({.board = "Kh Kd Ks", .waste = "9h"});
    for (int value = 2; value <= 7; ++value) UserData::RemoveHorseShoe(value);
    // The slot is empty and offers a video. Cancelling its dialog ends the video early, which must
    // pay nothing.
    for (const char* control : {"powerupButton", "slot2", "viewAdButton", "systemDialog/cancelButton"}) Press(control);
    Wait(5);
    EXPECT_EQ(UserData::GetNumberOfHorseShoes(2), 0);

    for (const char* control : {"slot2", "viewAdButton", "systemDialog/acceptButton", "slot3"}) Press(control);
    EXPECT_EQ(UserData::GetNumberOfHorseShoes(2), 1);
    WaitFor("buyButton");
    // Slot 3 is empty too, but the level's one video has been used, so only buying is left.
    EXPECT_FALSE(CanPress("viewAdButton"));
}

TEST_F(PowerupsTest, AnAbortedVideoLeavesAnotherSlotsMenuOpen) {
    Deal({.board = "Kh Kd Ks", .waste = "9h"});
    UserData::RemoveAllHorseshoes();
    for (const char* control : {"powerupButton", "slot2", "viewAdButton", "systemDialog/cancelButton"}) Press(control);
    Wait(1);
    // Closes the menu of slot 2 so that slot 3 can open its own. The end of the cancelled video
    // must not close that one.
    GameUI::InScene().powerUpPanel->BackgroundTouched();
    Press("slot3");
    Wait(3);
    EXPECT_TRUE(CanPress("buyButton"));
}

TEST_F(PowerupsTest, ASprintTakesUncoveredCardsFirstAndCannotBeRewound) {
    Deal({.board = "Kh/2c Kd/3c Ks/4c bomb/5c 6c", .waste = "9h"});
    Press("sprintButton");
    Wait(3);
    // The card before a slash covers the one after it. The sprint takes five: Kh, Kd, Ks and 6c
    // lie open, then 2c, which Kh had covered. The bomb lies open too but is passed over, so 5c
    // stays under it.
    EXPECT_EQ(Board(), "3c 4c bomb 5c");
    EXPECT_EQ(core().streakNum, 5);
    EXPECT_FALSE(CanPress("rewindButton"));
}

}  // namespace
