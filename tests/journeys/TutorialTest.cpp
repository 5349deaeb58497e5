/*
 * Plays the tutorial, first as a new player through levels 1 to 4 and then step by step from small
 * fixed deals. The new player's cards are rewritten during play to bring about what a step waits
 * for: a run of fitting cards, or a board on which nothing fits. The tests with fixed deals take a
 * prepared player, mark one step as not yet done, and check what it locks, shows and releases.
 * Finished steps are recorded in the settings, where the tests look them up.
 */
#include <algorithm>

#include "cardtable/CardRanks.h"
#include "cardtable/LevelConfiguration.h"
#include "drive/RacePlayer.h"
#include "drive/TableView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "gamescreen/GameUI.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

using Keys = PlayerPrefsKeys;

bool IsDone(std::string_view step) {
    return Settings::GetInt(step) == 1;
}

GameUI& ui() {
    return GameUI::InScene();
}

// A new install. After level 1 the ranks are rigged to bring each step about, so any layout will do.
class NewPlayerTest : public MapTest, public testing::WithParamInterface<int> {
protected:
    // Even seeds play on a phone, odd ones on a tablet.
    NewPlayerTest() {
        // The options must be in place before the game starts, so they are set in the constructor.
        // More dots an inch make the same window a smaller device.
        options.seed = GetParam();
        if (OnPhone()) options.dpi = 320;
    }
    static bool OnPhone() { return GetParam() % 2 == 0; }

    static void Rig(Card& card, int value) {
        card.cardType = CardType::Type::Standard;
        card.Init(value, card.suit, card.isOnBoard, 0);
    }
    void RigBoard(int value) {
        for (Card& card : core().board) Rig(card, value);
    }

    void PlayARun(int cards) {
        for (; cards > 0; --cards) {
            ASSERT_TRUE(player().WaitForTurn());
            // The value is worked out anew for each move because the waste has changed: on a 6 the
            // whole board becomes 7, so whichever card is on top fits. Values below two count as
            // two.
            RigBoard(ranks::Above(std::max(core().wastePile.back()->value, ranks::kTwo)));
            player().PlayMove();
        }
    }

    // Eights on the board, and kings on both piles.
    void LeaveNoMove() {
        ASSERT_TRUE(player().WaitForTurn());
        GameCore::helpPlayerAfterNoMatchCount = 1000;
        RigBoard(8);
        for (Card& card : core().stock) Rig(card, 13);
        Rig(core().wastePile.back(), 13);
    }

    void UseUpTheStock() {
        LeaveNoMove();
        while (!core().stock.empty()) player().PlayMove();
        Wait(1);
    }

    // Wins, and takes the result popup's way on to the next race.
    void RaceOn() {
        // Read before the win, since the level may move on with it.
        const int next = GameCore::levelID + 1;
        WinRace();
        const auto hasStarted = [&] {
            // What comes up between the races varies, so each look taps whatever it finds. Cancel
            // stands before accept so that a sheet with both is declined.
            for (const char* control : {"systemDialog/cancelButton", "systemDialog/acceptButton", "gotItButton",
                                        "nextButton", "nextButton2", "playButton"}) {
                if (const auto found = game().FindControl(control)) game().Tap(found->point);
            }
            // The new level number alone could belong to a race that is not yet running.
            return GameCore::levelID == next && drive::RunningRace() && !core().levelHasEnded;
        };
        WaitUntil(hasStarted, "the next race", 60);
        WaitForOpening();
    }

    drive::RacePlayer player() { return drive::RacePlayer(game()); }

    void LearnTheRules() {
        WaitUntil([&] { return Shows("one higher"); }, "the first hint");
        EXPECT_EQ(ui().tutorialInfoBannerLarge->activeSelf(), OnPhone());
        EXPECT_NE(ui().tutorialInfoBanner->activeSelf(), OnPhone());
        const std::string stock = Stock();
        Draw();
        EXPECT_EQ(Stock(), stock) << "the first run comes before the first draw";

        // Level 1 has not been rigged, so this counts on its deal having a top card that does not
        // fit the waste.
        const auto misfit = std::ranges::find_if(
            core().board, [&](const Card& card) { return card.isOnTop && !core().DoesCardMatchesWastePileTop(card); });
        game().Tap(drive::TapPoint(*misfit).value());
        EXPECT_TRUE(Shows("Not that one"));

        while (core().DoesWastePileTopCardMatchesABoardCard()) player().PlayMove();
        EXPECT_TRUE(ui().tutorialArrowStack->activeInHierarchy());
        while (!IsDone(Keys::TutorialIntroDone)) ASSERT_TRUE(player().PlayMove());
        EXPECT_TRUE(ui().tutorialArrowMedal->activeInHierarchy());
    }

    void LearnTheHorseshoes() {
        LeaveNoMove();
        const int coins = UserData::coins;
        Draw();
        ASSERT_TRUE(ui().isPowerupTutorial);
        // A 7 lets the eights be played on it. The first press picks its empty slot, the purchase
        // fills it, and the second press lays the horseshoe.
        for (const char* control : {"powerupButton", "slot7", "buyButton", "slot7"}) Press(control);
        player().PlayMove();
        EXPECT_EQ(UserData::coins, coins) << "the step pays for its horseshoe";
        for (int value = 2; value <= 9; ++value) EXPECT_EQ(UserData::GetNumberOfHorseShoes(value), 1) << value;
    }

    void LearnToRewind() {
        // A board that fits makes the draw a missed move, which is what this step waits for.
        RigBoard(ranks::Above(core().wastePile.back()->value));
        const std::string stock = Stock();
        const int coins = UserData::coins;
        Draw();
        EXPECT_FALSE(core().InputsEnabled());
        EXPECT_FALSE(ui().powerupButton->activeInHierarchy());
        Press("rewindButton");
        EXPECT_EQ(Stock(), stock);
        EXPECT_EQ(UserData::coins, coins);
        EXPECT_TRUE(ui().powerupButton->activeInHierarchy());
    }

    void LearnTheLoginReward() {
        PlayARun(GameCore::kPayingStreak);
        LeaveNoMove();
        Draw();
        Wait(1.5f);
        EXPECT_TRUE(ui().tutorialArrowDailyReward->activeInHierarchy());
        EXPECT_FALSE(core().InputsEnabled());
        EXPECT_FALSE(ui().powerupButton->activeInHierarchy());
        EXPECT_TRUE(player().WaitForTurn());
    }

    void LearnToFinishWithoutAStock() {
        // Leaves one card more than bronceCardsLeft: with 30 on the board and a value of 10, 19
        // are played and 11 stay.
        PlayARun(int(core().board.size()) - core().levelConfiguration->bronceCardsLeft - 1);
        UseUpTheStock();
        EXPECT_TRUE(Shows("5 more cards"));
        Press("addCardsButton");
        UseUpTheStock();
        EXPECT_TRUE(ui().tutorialArrowSprint->activeInHierarchy());
        const int coins = UserData::coins;
        Press("sprintButton");
        EXPECT_EQ(UserData::coins, coins);
        Wait(3);
        EXPECT_GT(player().PlayToEnd(), 0);
    }
};

TEST_P(NewPlayerTest, MeetsEveryStepInTheFirstFourLevels) {
    OpenMap();
    ChooseLevel(1);
    StartRace();
    LearnTheRules();
    RaceOn();
    LearnTheHorseshoes();
    // Follows in the same race as the horseshoe step, so there is no RaceOn between the two.
    LearnToRewind();
    RaceOn();
    LearnTheLoginReward();
    RaceOn();
    LearnToFinishWithoutAStock();

    for (std::string_view step : {Keys::TutorialIntroDone, Keys::TutorialWrongCardDone, Keys::TutorialPowerupsDone,
                                  Keys::TutorialRewindDone, Keys::TutorialDailyRewardDone, Keys::TutorialExtraCardsDone,
                                  Keys::TutorialSprintDone, Keys::TutorialCompletedTracked}) {
        EXPECT_TRUE(IsDone(step)) << step;
    }
}

// With the cards as they fall. The player throws an exception whenever a step leaves it without a move.
TEST_P(NewPlayerTest, IsNeverStuck) {
    for (int level = 1; level <= 4; ++level) {
        drive::OpenRace(game(), level);
        drive::RacePlayer racer(game());
        // Seeds 1 to 5 lose levels 2, 3, 4, 1 and 2, so each of the four levels is lost at least
        // once.
        racer.throwsTheRace = level == 1 + GetParam() % 4;
        racer.PlayToEnd();
    }
    EXPECT_TRUE(IsDone(Keys::TutorialCompletedTracked));
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayerTest, testing::Range(1, 6));

class TutorialTest : public RaceTest {
protected:
    void DealBefore(std::string_view step, const FixedDeal& deal) {
        // The player is prepared first and the named step reopened after that, so that it is the
        // one the deal brings about.
        PrepareRacer();
        Settings::SetInt(step, 0);
        Deal(deal);
    }
};

TEST_F(TutorialTest, TheHorseshoeStepIgnoresCoveredAndSpecialCards) {
    // Horseshoes run from 2 to 9, and the queen and the king fit none of them, so only the covered
    // 5c or the coin card could wrongly start the step. Both draws go through and leave the 9s.
    DealBefore(Keys::TutorialPowerupsDone, {.board = "Kh/5c^ coin5 Qd", .waste = "9h", .stock = "9c 9d 9s"});
    Draw(2);
    EXPECT_FALSE(ui().isPowerupTutorial);
    EXPECT_EQ(Stock(), "9s");
}

TEST_F(TutorialTest, TheHorseshoeStepOffersOnlyValuesThatPlay) {
    // Of the open standard cards only the 2d borders on a horseshoe, the 3. Slots 4, 6, 7 and 9
    // would serve just the covered 5c or the coin card.
    DealBefore(Keys::TutorialPowerupsDone, {.board = "Kh/5c^ coin8 2d Kd", .waste = "Jh", .stock = "Jc Jd"});
    Draw();
    Press("powerupButton");
    WaitFor("slot3");
    for (const char* slot : {"slot2", "slot4", "slot6", "slot7", "slot9", "closeTabArea"})
        EXPECT_FALSE(CanPress(slot)) << slot;
    Back();
    Wait(0.5f);
    Press("slot3");
    Tap("2d");
    EXPECT_TRUE(IsDone(Keys::TutorialPowerupsDone));
}

TEST_F(TutorialTest, TheHorseshoeStepGivesWayWhenItsMoveHasGone) {
    DealBefore(Keys::TutorialPowerupsDone, {.board = "5c Kd Ks Kh", .waste = "Jh", .stock = "Jc Jd Js"});
    Draw();
    for (const char* control : {"powerupButton", "slot4"}) Press(control);
    // Turns the card that the horseshoe was meant for into a king, which no slot can serve. After
    // a step of the game the second draw must take the Jd, and the lesson stays open for another
    // time.
    BoardCard("5c").Init(13, 4, true, 0);
    Step();
    Draw();
    EXPECT_EQ(Stock(), "Js");
    EXPECT_FALSE(IsDone(Keys::TutorialPowerupsDone));
}

TEST_F(TutorialTest, TheOverlayCanBeLeftOnceTheStepsHorseshoeIsLaid) {
    DealBefore(Keys::TutorialPowerupsDone, {.board = "2d Kd Ks Kh", .waste = "Jh", .stock = "Jc Jd"});
    Draw();
    Press("powerupButton");
    Press("slot3");
    UserData::RemoveCoins(UserData::coins);
    Press("powerupButton");
    Press("closeTabArea");
    Wait(0.1f);
    Tap("2d");
    EXPECT_TRUE(IsDone(Keys::TutorialPowerupsDone));
}

// Both steps that teach another control put the horseshoe button out of sight until that control is pressed.
TEST_F(TutorialTest, TheHorseshoeButtonMakesWayForTheRewindAndTheHorseButton) {
    DealBefore(Keys::TutorialRewindDone, {.board = "5c Kd Ks Kh", .waste = "4h", .stock = "9c 9d"});
    Draw();
    EXPECT_FALSE(ui().powerupButton->activeInHierarchy());
    Press("rewindButton");
    EXPECT_TRUE(CanPress("powerupButton"));

    DealBefore(Keys::TutorialDailyRewardDone, {.board = "3h 4h 5h 6h 7h Kd", .waste = "2s", .stock = "9c 9d"});
    Tap("3h 4h 5h 6h 7h");
    Draw();
    Wait(1.5f);
    ASSERT_TRUE(ui().tutorialArrowDailyReward->activeInHierarchy());
    EXPECT_FALSE(ui().powerupButton->activeInHierarchy());
    Press("dailyRewardButton");
    EXPECT_TRUE(ui().powerupButton->activeInHierarchy());
}

// One arrow serves the deck and the offer of more cards, which stands away from it.
TEST_F(TutorialTest, TheStackArrowPointsAtTheDeckAndThenAtTheOfferOfMoreCards) {
    DealBefore(Keys::TutorialExtraCardsDone, {.board = "5c Kd Ks Kh", .waste = "9h", .stock = "2c"});
    const Object& arrow = ui().tutorialArrowStack;
    ui().ShowTutorialStack();  // as in the first race, when no card fits
    EXPECT_NEAR(arrow.position().x, ui().stockCardCounter->position().x, 0.01f);
    const float height = arrow.position().y;

    Draw();
    Wait(1);
    ASSERT_TRUE(arrow.activeInHierarchy());
    const Object& offer = ui().addCardsButton->object();
    EXPECT_NEAR(arrow.position().x, offer.position().x, 0.01f);
    EXPECT_EQ(arrow.position().y, height);
    // The arrow must clear the offer's upper edge. Half of the offer's height is in canvas units,
    // so it is converted to the world units in which the positions are given.
    EXPECT_GT(arrow.position().y, offer.position().y + offer.size().y / 2 / engine::Canvas::kUnitsPerWorldUnit);
}

TEST_F(TutorialTest, ALockOutlastsThePauseMenu) {
    DealBefore(Keys::TutorialRewindDone, {.board = "5c Kd Ks Kh", .waste = "4h", .stock = "9c 9d"});
    Draw();
    // Closing the menu must not give back the input that the step has locked; the rewind does
    // that.
    Press("menuButton");
    Press("gameMenu/closeButton");
    Wait(0.5f);
    EXPECT_FALSE(core().InputsEnabled());
    Press("rewindButton");
    Tap("5c");
    EXPECT_EQ(WasteTop(), "5c");
}

TEST_F(TutorialTest, ABannerStaysThreeSecondsButItsArrowGoesAtOnce) {
    DealBefore(Keys::TutorialRewindDone, {.board = "5c Kd Ks Kh", .waste = "4h", .stock = "9c 9d"});
    Draw();
    Press("rewindButton");
    EXPECT_FALSE(ui().tutorialArrowRewind->activeInHierarchy());
    // After 2.5 seconds the banner still stands; one more makes 3.5, past its three.
    Wait(2.5f);
    EXPECT_TRUE(Shows("You missed"));
    Wait(1);
    EXPECT_FALSE(Shows("You missed"));
}

}  // namespace
