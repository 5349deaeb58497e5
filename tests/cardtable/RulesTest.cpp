/*
 * Plays the table's rules move by move: which cards fit, how the stock helps a stuck player, what
 * a rewind gives back, and what streaks and medals are worth. Each test deals a fixed layout,
 * acts, and reads the outcome from the waste pile, the board, the stock or the stored profile.
 * Stock texts begin with the next card to be drawn, while the stock container begins with the
 * bottom card.
 */
#include <algorithm>

#include "cardtable/LevelBuilder.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

using Rules = RaceTest;

TEST_F(Rules, NeighbouringRanksFitAndTheAceJoinsTheTwo) {
    Deal({.board = "2h 3h Ah Kh 9h Qd", .waste = "2s"});
    Tap("2h Kh 9h");
    EXPECT_EQ(WasteTop(), "2s");
    // 3, 2, ace and king each fit the card before, and 9h between them does not, which makes a
    // streak of 4.
    Tap("3h 2h Ah 9h Kh");
    EXPECT_EQ(Board(), "9h Qd");
    EXPECT_EQ(core().streakNum, 4) << "a wrong tap leaves the streak alone";

    core().CreateWildCard();
    Tap("9h");
    EXPECT_EQ(Board(), "Qd");
}

TEST_F(Rules, TheEndOfTheStockOffersToEndTheRaceUnlessItIsRewound) {
    Deal({.board = "Kh Kd Kc", .waste = "6s", .stock = "2c"});
    Draw();
    core().RewindLastMove(true);
    Wait(2);
    EXPECT_EQ(Stock(), "2c");
    EXPECT_FALSE(CanPress("endLevelButton1"));
    Draw();
    Wait(2);
    EXPECT_TRUE(CanPress("endLevelButton1"));
}

TEST_F(Rules, FourDryDrawsBringUpACardThatFits) {
    Deal({.board = "Kh", .waste = "6s", .stock = "2c 3c 4c 5c 6c 7c Qd 8c"});
    Draw(3);
    EXPECT_EQ(Stock(), "5c 6c 7c Qd 8c");
    Draw();
    // The fourth draw still takes 5c; then Qd, which fits the king, changes places with 6c to be
    // next.
    EXPECT_EQ(Stock(), "Qd 7c 6c 8c");
}

TEST_F(Rules, AMissedMatchOrAnyOtherMoveRestartsTheCountOfDryDraws) {
    Deal({.board = "Kh", .waste = "6s", .stock = "2c 3c 4c Ac 5c 6c 7c 8c 9c 10c 2d 3d Qd"});
    Draw(8);  // the fifth passes over the ace
    EXPECT_EQ(Stock(), "9c 10c 2d 3d Qd");
    // 6c, 7c and 8c were three dry draws, so without this move the next one would be the fourth
    // and bring Qd forward.
    core().CreatePowerUpCard(5);
    Draw(3);
    EXPECT_EQ(Stock(), "3d Qd");
}

TEST_F(Rules, WithNothingThatFitsTheHelpIsAWildCardTwiceALevel) {
    Deal({.board = "Kh Kd Kc", .waste = "6s", .stock = "2c 3c 4c 5c 6c 7c 8c 9c 2d 3d 4d 5d 6d 7d 8d"});
    for (const char* king : {"Kh", "Kd"}) {
        Draw(5);
        EXPECT_EQ(WasteTop(), "stockwild");
        Tap(king);
        EXPECT_EQ(WasteTop(), king);
        core().CreatePowerUpCard(5);  // so that the next king is not missed
    }
    // Each wild card took the place of a stock card, so ten of the fifteen are gone. The last five
    // are 4d to 8d, with no third wild card among them.
    Draw(5);
    EXPECT_EQ(WasteTop(), "8d");
}

TEST_F(Rules, AddedCardsGoUnderTheStockAndOneOfThemFits) {
    Deal({.board = "Ah/7d bomb", .waste = "6s", .stock = "9c"});
    EXPECT_EQ(LevelBuilder::TopBoardcardsMatchPosibilities(core().board), (std::vector{13, 2}));
    for (int purchase = 0; purchase < 6; ++purchase) {
        core().AddExtraCards(5);
        EXPECT_FALSE(core().InputsEnabled());
        EXPECT_TRUE(std::any_of(core().stock.begin(), core().stock.begin() + 5,
                                [](const Card& card) { return card.value == 13 || card.value == 2; }));
        Wait(0.9f);
        EXPECT_TRUE(core().InputsEnabled());
    }
    EXPECT_EQ(core().stock.size(), 31u);
    EXPECT_NEAR(core().stock.front()->object().position().x, core().levelBuilder->StockPlace(0).x, 0.02f);
    EXPECT_FALSE(core().RewindPossible());
    Draw();
    EXPECT_EQ(WasteTop(), "9c");
}

using Rewind = RaceTest;

TEST_F(Rewind, WalksBackToTheOpeningAndLeavesAnEndedStreakEnded) {
    Deal({.board = "7h/8h/Kd", .waste = "6s", .stock = "2c 3c"});
    Tap("7h 8h");
    core().RewindLastMove(true);
    EXPECT_EQ(core().streakNum, 1);
    Tap("8h");
    Draw();
    // Undoes the draw, 8h and 7h; the fourth call finds nothing left and changes nothing.
    for (const char* top : {"8h", "7h", "6s", "6s"}) {
        core().RewindLastMove(true);
        EXPECT_EQ(WasteTop(), top);
        EXPECT_EQ(core().streakNum, 0);
    }
    EXPECT_EQ(Stock(), "2c 3c");
    EXPECT_FALSE(BoardCard("8h").isOnTop);
    EXPECT_EQ(core().currMedalID, 0);
    EXPECT_FALSE(CanPress("rewindButton"));
}

TEST_F(Rewind, StopsAtTheLastSpecialCard) {
    Deal({.board = "bomb 7h 9c", .waste = "6s"});
    Tap("bomb 7h");
    Press("rewindButton");
    EXPECT_EQ(WasteTop(), "6s");
    EXPECT_FALSE(CanPress("rewindButton"));
}

TEST_F(Rewind, ReturnsAHorseshoeOnlyUntilTheNextMove) {
    Deal({.board = "8h Kd", .waste = "3s"});
    const int golden = UserData::wildCards;
    core().CreateWildCard();
    core().RewindLastMove(true);
    // Laying the card this way takes none from the store, so the refund shows as one more.
    EXPECT_EQ(UserData::wildCards, golden + 1);

    UserData::RemoveHorseShoe(7);
    core().CreatePowerUpCard(7);
    EXPECT_EQ(core().streakNum, 1);
    core().RewindLastMove(true);
    EXPECT_EQ(UserData::GetNumberOfHorseShoes(7), 1);
    EXPECT_EQ(WasteTop(), "3s");
    EXPECT_EQ(core().streakNum, 0);

    core().CreatePowerUpCard(7);
    // 8h is the next move after the horseshoe: the first rewind takes 8h back, the second must
    // leave shoe7 lying.
    Tap("8h");
    core().RewindLastMove(true);
    core().RewindLastMove(true);
    EXPECT_EQ(WasteTop(), "shoe7");
}

using Streaks = RaceTest;

TEST_F(Streaks, PayFromFiveCardsOnWithTheJockeysBonusAndOneDoubling) {
    // The doubler counts as a card of the run, so its streak is six long and 468 is twice 234.
    const struct {
        const char* run;
        int jockeyLevel, coins;
    } cases[]{{"3h 4h 5h 6h", 1, 0},
              {"3h 4h 5h 6h 7h", 1, 150},
              {"3h 4h 5h 6h 7h 8h", 3, 234},
              {"doubler 3h 4h 5h 6h 7h", 3, 468},
              {"3h 4h 5h 6h 7h", 0, 150}};
    for (const auto& [run, jockeyLevel, coins] : cases) {
        // Kd stays on the board, so that the draw and not the end of the level closes the streak.
        Deal({.board = std::string(run) + " Kd", .waste = "2s", .stock = "9c 9d"});
        Settings::SetInt(PlayerPrefsKeys::PlayerLevel, jockeyLevel);
        const int before = UserData::coins;
        Tap(run);
        Draw();
        EXPECT_EQ(UserData::coins - before, coins) << run;
        EXPECT_EQ(core().streakNum, 0);
    }
}

TEST_F(Streaks, TheDoublerWaitsForAStreakThatPaysAndIsThenUsedUp) {
    Deal({.board = "doubler 3h/4h/5h/6h/7h 3d/4d/5d/6d/7d Kd", .waste = "9s", .stock = "2c 2d 9c 9d"});
    Tap("doubler");
    EXPECT_TRUE(core().RewindPossible());
    // Ends a streak of one, which pays nothing and so must not use up the doubler.
    Draw();
    for (const auto& [run, coins] : {std::pair("3h 4h 5h 6h 7h", 300), std::pair("3d 4d 5d 6d 7d", 150)}) {
        const int before = UserData::coins;
        Tap(run);
        Draw();
        EXPECT_EQ(UserData::coins - before, coins);
    }
}

TEST_F(Streaks, ARewoundDoublerGoesBackUnarmedAndDoublesOnceWhenPlayedAgain) {
    Deal({.board = "doubler 3h/4h/5h/6h/7h 3d/4d/5d/6d/7d Kd", .waste = "9s", .stock = "2c 2d 2h 9c 9d"});
    Tap("doubler");
    Press("rewindButton");
    Draw();
    // The rewound doubler adds nothing to the first run; played again, it pays nothing itself and
    // turns the last 150 into 300.
    for (const auto& [run, coins] :
         {std::pair("3h 4h 5h 6h 7h", 150), std::pair("doubler", 0), {"3d 4d 5d 6d 7d", 300}}) {
        const int before = UserData::coins;
        Tap(run);
        Draw();
        EXPECT_EQ(UserData::coins - before, coins) << run;
    }
}

TEST_F(Streaks, TheMedalFollowsTheCardsLeftBothWays) {
    Deal({.board = "3h 4h 5h 6h 7h 8h Kd", .waste = "2s", .bronze = 5, .silver = 3, .gold = 2});
    // Seven cards less one leave 6, above the bronze goal of 5; then 5 and 4 are bronze, 3 silver
    // and 2 gold.
    for (const auto& [card, medal] : {std::pair("3h", 0), {"4h", 1}, {"5h", 1}, {"6h", 2}, {"7h", 3}}) {
        Tap(card);
        EXPECT_EQ(core().currMedalID, medal) << card;
    }
    core().RewindLastMove(true);
    EXPECT_EQ(core().currMedalID, 2);
}

}  // namespace
