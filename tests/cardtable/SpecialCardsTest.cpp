/*
 * Plays special cards on a dealt table and checks the board, the waste, the streak and the
 * player's stores. Deal lays out a board from text, in which a slash puts the cards on its left
 * over those on its right and a plus joins cards of one layer. Tap and Draw make the moves, and
 * core() gives the state they leave. Rewards go to the static UserData, so the tests compare with
 * amounts read before the tap or set the horseshoes first.
 */
#include <algorithm>

#include "cardtable/LevelBuilder.h"
#include "drive/RacePlayer.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

using SpecialCards = RaceTest;

// A bomb adds one to the streak however many cards it takes: the first removes 2s, 3s and 4s and
// leaves a streak of 1. The second takes the 9c although the 7h lies on it as well.
TEST_F(SpecialCards, ABombTakesWhatItCoversEvenFromUnderAnotherCover) {
    Deal({.board = "bomb/2s+3s+4s/Kd 7h+bomb/9c", .waste = "6s"});
    Tap("bomb");
    EXPECT_EQ(Board(), "Kd 7h bomb 9c");
    EXPECT_TRUE(BoardCard("Kd").isOnTop);
    EXPECT_EQ(core().streakNum, 1);
    Tap("bomb");
    EXPECT_EQ(Board(), "Kd 7h");

    Wait(1.5f);  // the nine is destroyed, yet the seven still lists it
    Tap("7h");
    core().RewindLastMove(true);
    EXPECT_EQ(Board(), "Kd 7h");
}

TEST_F(SpecialCards, CollectiblesPayOnceAndComeBackAsOrdinaryCards) {
    const FixedDeal deal{.board = "coin8 golden sprint 7h Kd", .waste = "6s"};
    Deal(deal);
    const int coins = UserData::coins, golden = UserData::wildCards, sprints = UserData::sprints;
    Tap("coin8");
    EXPECT_EQ(core().streakNum, 0) << "a coin card has to fit";
    // The 7 fits the 6 and the 8 fits the 7. The golden and sprint cards bring the streak to 4 but
    // do not land on the waste, which still shows coin8.
    Tap("7h coin8 golden sprint");
    EXPECT_EQ(WasteTop(), "coin8");
    EXPECT_EQ(core().streakNum, 4);
    EXPECT_EQ(UserData::coins, coins + 1000);
    EXPECT_TRUE(Shows("+1,000"));
    EXPECT_EQ(UserData::wildCards, golden + 1);
    EXPECT_EQ(UserData::sprints, sprints + 1);

    Deal(deal);
    for (const Card& card : core().board) EXPECT_EQ(card.cardType, CardType::Type::Standard);
}

TEST_F(SpecialCards, AFadingCardDoesNotHoldUpTheTapOnTheOneBeneath) {
    Deal({.board = "golden/7h Kd", .waste = "6s"});
    Tap("golden");
    Wait(0.2f);
    game().Tap(drive::Driver::ToWindowPoint(BoardCard("7h").object().position()));
    EXPECT_EQ(WasteTop(), "7h");
}

TEST_F(SpecialCards, AFreeHorseshoeIsOneThatIsMissingOrElseItsPrice) {
    PrepareRacer();
    UserData::RemoveHorseShoe(5);
    Deal({.board = "silver silver Kd", .waste = "6s"});
    drive::RacePlayer(game()).WaitForTurn();  // past the offer to refill
    const int coins = UserData::coins;
    Tap("silver");
    EXPECT_EQ(UserData::GetNumberOfHorseShoes(5), 1);
    EXPECT_EQ(UserData::coins, coins);
    Tap("silver");
    EXPECT_EQ(UserData::coins, coins + CoinAmounts::silverHS1stUse.front());
}

TEST_F(SpecialCards, AFreeHorseshoeIsSeededWhenTheCountdownRunsOut) {
    const auto seeded = [this] {
        return std::ranges::count_if(core().board,
                                     [](const Card& card) { return card.cardType == CardType::Type::FreeHorseshoe; });
    };
    const FixedDeal deal{.board = "Kd Kh Kc", .waste = "6s", .stock = "2c"};
    PrepareRacer();
    UserData::RemoveHorseShoe(5);
    // With 1 left, the first deal seeds nothing. After the lost race the next deal seeds one card,
    // and the countdown is set to at least 1 again.
    Settings::SetInt(PlayerPrefsKeys::LevelsUntilSpecialCard, 1);
    Deal(deal);
    EXPECT_EQ(seeded(), 0);
    LoseRace();
    Deal(deal);
    EXPECT_EQ(seeded(), 1);
    EXPECT_GE(Settings::GetInt(PlayerPrefsKeys::LevelsUntilSpecialCard), 1);

    UserData::RestockAllHorseshoes();
    Settings::SetInt(PlayerPrefsKeys::LevelsUntilSpecialCard, 0);
    Deal(deal);
    EXPECT_EQ(seeded(), 0) << "there is none to give";
}

TEST_F(SpecialCards, ExtraCardsRefillAnEmptyStockAndCatchARewoundCard) {
    Deal({.board = "extra extra Kd Kh Kc", .waste = "6s", .stock = "2c"});
    Draw();
    WaitFor("endLevelButton1");
    Tap("extra");
    Wait(1);
    EXPECT_EQ(core().stock.size(), 3u);
    EXPECT_FALSE(CanPress("endLevelButton1"));

    Draw();
    Wait(1);
    // There is no wait between the rewind and the tap, so the new cards arrive while the rewound
    // one may still be moving. The stock goes from 3 to 2 with the draw, back to 3, then to 6.
    core().RewindLastMove(true);
    Tap("extra");
    Wait(1);
    ASSERT_EQ(core().stock.size(), 6u);
    for (const Card& card : core().stock)
        EXPECT_NEAR(card.object().position().x, core().levelBuilder->StockPlace(0).x, 0.1f);
}

TEST_F(SpecialCards, RevealShowsCoveredCardsWithoutFreeingThem) {
    Deal({.board = "reveal Kd/7h", .waste = "6s"});
    Tap("reveal");
    Wait(1);
    EXPECT_TRUE(BoardCard("7h").isFaceUp);
    // A 7 would fit the 6, so it is the king lying over it that keeps the waste unchanged.
    Tap("7h");
    EXPECT_EQ(WasteTop(), "6s");
}

TEST_F(SpecialCards, ShakeShowsHintsAfterSixMovesAndARewindGivesOneBack) {
    Deal({.board = "shake 3h 4h 5h 9h 10h Jh Qh", .waste = "2s", .stock = "8c 2c"});
    const auto hinted = [this](std::string_view name) { return BoardCard(name).highlightFace->activeSelf(); };
    EXPECT_FALSE(hinted("3h"));
    Tap("shake");
    EXPECT_TRUE(hinted("3h"));
    EXPECT_FALSE(hinted("4h"));
    // Moves used: 3h, 4h and 5h make three, the draw four, the rewind gives one back, the second
    // draw makes four again, 9h five and 10h six, after which Jh is no longer hinted. Nothing on
    // the board fits 5h, so the hint passes to the stock.
    Tap("3h 4h 5h");
    EXPECT_TRUE(core().stock.back()->highlightBack->activeSelf());
    Draw();
    core().RewindLastMove(true);
    Wait(1);
    Draw();
    Tap("9h");
    EXPECT_TRUE(hinted("10h"));
    Tap("10h");
    EXPECT_FALSE(hinted("Jh"));
}

}  // namespace
