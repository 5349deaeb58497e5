/*
 * Empties the purse, presses a paid control, buys coins in the shop that it leads to, and presses
 * the control again, which must now charge and leave no store screen open. Each test only brings
 * its paid controls within reach, on the table, in a menu or on the map, and hands their names to
 * the shared helper.
 */
#include "meta/store/GlobalStoreHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

// Every place that sends a player without coins to the shop must be usable again once there are some.
class ShortOfCoinsTest : public MapTest {
protected:
    // Expects a control that opens the shop when the purse is empty. A failed ASSERT ends only
    // this helper, so the calling test goes on to its next control.
    void PressBuyCoinsAndPressAgain(const std::string& control) {
        // Taking away the whole balance makes the check after the purchase exact: 0 plus the
        // pack's 10000.
        UserData::AddCoins(-UserData::coins, false);
        Press(control);
        Press("Shop/coins1/buyButton");
        Press("systemDialog/acceptButton");
        Press("Shop/closeButton");
        ASSERT_EQ(UserData::coins, 10000) << control;
        Press(control);
        Wait(1);
        EXPECT_LT(UserData::coins, 10000) << control;
        EXPECT_FALSE(GlobalStoreHandler::instance->IsAnyScreenOpen()) << control;
    }

    void DealKings() { Deal({.board = "Kh Kd Ks Kc Qh Qd Qs", .waste = "5h", .stock = "8c"}); }
};

TEST_F(ShortOfCoinsTest, TheRacesPricedControls) {
    PrepareRacer();
    // Rewinds, cards or sprints already owned would be used in place of coins, so all are brought
    // to zero.
    Settings::SetInt(PlayerPrefsKeys::PurchasedRewinds, 0);
    Settings::SetInt(PlayerPrefsKeys::PurchasedMoreCards, 0);
    UserData::AddSprints(-UserData::sprints);
    UserData::AddWildCards(-UserData::wildCards);
    DealKings();
    // Spends the free rewind, and empties the stock.
    Draw();
    Press("rewindButton");
    Wait(1);
    Draw();
    Wait(1.5f);
    PressBuyCoinsAndPressAgain("rewindButton");
    // The paid rewind put the 8c back, and more cards are offered once the stock is empty, so it
    // is drawn again.
    Draw();
    for (const char* control : {"addCardsButton", "wildcardButton", "sprintButton"}) {
        Wait(2);
        PressBuyCoinsAndPressAgain(control);
    }
}

TEST_F(ShortOfCoinsTest, TheSilverHorseshoes) {
    DealKings();
    UserData::RemoveHorseShoe(5);
    Press("powerupButton");
    Press("slot5");
    PressBuyCoinsAndPressAgain("buyButton");

    Press("slot5");
    UserData::RemoveAllHorseshoes();
    Press("powerupButton");
    PressBuyCoinsAndPressAgain("refillHolder");
}

TEST_F(ShortOfCoinsTest, ThePauseMenusRestart) {
    DealKings();
    Press("menuButton");
    PressBuyCoinsAndPressAgain("restartButton");
}

TEST_F(ShortOfCoinsTest, TheRetryOfALostRace) {
    DealKings();
    LoseRace();
    PressBuyCoinsAndPressAgain("retryButton");
}

TEST_F(ShortOfCoinsTest, TheRefillBeforeARace) {
    PrepareRacer();
    UserData::RemoveAllHorseshoes();
    Race(12);
    Wait(2);
    if (CanPress("refillOffButton")) Press("refillOffButton");
    PressBuyCoinsAndPressAgain("RefillPopup/playButton");
    EXPECT_EQ(UserData::GetNumberOfHorseShoes(5), 1);
}

TEST_F(ShortOfCoinsTest, TheEntryFeeOnTheMap) {
    OpenMapAt(3);
    ChooseLevel(3);
    PressBuyCoinsAndPressAgain("playButton");
    WaitForScene("Game");
}

}  // namespace
