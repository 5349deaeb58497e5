/*
 * Checks how a race starts: the deal, what is remembered about it, the challenge and the tutorial
 * steps. OpenRace only enters the race, so a test can still act during the opening, while
 * WaitForOpening goes on until the race has started. Profile values and settings that the start
 * reads are therefore set before the race is opened.
 */
#include <set>

#include "challenges/ChallengeHandler.h"
#include "drive/TableView.h"
#include "engine/base/Random.h"
#include "gamescreen/GameUI.h"
#include "kitebridge/KTB.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

using Keys = PlayerPrefsKeys;
using Opening = RaceTest;

TEST_F(Opening, DealsOneWholeDeckAndLetsNoTapThroughUntilTheRaceStarts) {
    PrepareRacer();
    drive::OpenRace(game(), 2);
    WaitUntil([this] { return !core().wastePile.empty(); }, "the first waste card");
    // Tried during the deal, with the first waste card already lying; the pile must still hold
    // just that one when the race starts.
    Draw();
    EXPECT_FALSE(core().raceHasStarted);
    WaitForOpening();
    EXPECT_TRUE(core().raceHasStarted);
    EXPECT_EQ(core().wastePile.size(), 1u);
    EXPECT_FALSE(core().RewindPossible());

    std::set<std::pair<int, int>> deck;
    for (const Card& card : core().allCards) deck.emplace(card.value, card.suit);
    EXPECT_EQ(deck.size(), 52u);
    EXPECT_EQ(core().board.size() + core().stock.size(), 51u);
    for (const Card& card : core().board) EXPECT_EQ(card.object().position(), card.startPosition);
    Step();
    EXPECT_FALSE(Scene::Find("card shadow"));
}

TEST_F(Opening, ARaceWhoseStockIsSpentOnTheFirstWasteCardCanBeEnded) {
    std::string board;
    // Six stacks of eight and the three added below make 51 cards, and the waste card is the 52nd,
    // so nothing is left for the stock.
    for (int stack = 0; stack < 6; ++stack) board += "Kh/Kh/Kh/Kh/Kh/Kh/Kh/Kh ";
    Deal({.board = board + "Kh/Kh/Kh", .waste = "5h"});
    ASSERT_EQ(Stock(), "");
    Wait(2);
    EXPECT_TRUE(CanPress("endLevelButton1"));
}

TEST_F(Opening, RemembersTheRaceAndKnowsARetry) {
    // Only the second row is a retry: it opens the same level as the race just before. The last 37
    // is none, because 38 came between.
    const struct {
        int level;
        bool retry;
        int track, number, bonus;
    } starts[]{{20, false, 2, 20, 0}, {20, true, 2, 20, 0},  {100003, false, 1, 3, 1},
               {37, false, 3, 37, 0}, {38, false, 3, 38, 0}, {37, false, 3, 37, 0}};
    PrepareRacer();
    for (const auto& start : starts) {
        SCOPED_TRACE(&start - starts);
        // Set anew each time to show whether the start clears it; only a retry keeps the 1.
        Settings::SetInt(Keys::VideoRefillUsed, 1);
        drive::OpenRace(game(), start.level);
        EXPECT_EQ(GameCore::currentLevelIsRetry, start.retry);
        EXPECT_EQ(Settings::GetInt(Keys::VideoRefillUsed), int(start.retry));
        EXPECT_EQ(Settings::GetInt(Keys::LastPlayedTrack), start.track);
        EXPECT_EQ(Settings::GetInt(Keys::LastPlayedLevel), start.number);
        EXPECT_EQ(Settings::GetInt(Keys::LastPlayedTrackBonus), start.bonus);
    }
    EXPECT_TRUE(Logged("CURRENT RACE: Level 2 Retries: 0"));
    // Three races on track 3 were opened, at 37, 38 and 37, but its start is tracked once.
    EXPECT_EQ(TimesLogged("TRACK EVENT: " + std::string(AnalyticsHandlerAdjust::TRACK_3_STARTED)), 1);
}

TEST_F(Opening, ArmsAChallengeOnlyOnAMainLevelWithThreeStars) {
    PrepareRacer();
    for (const auto& [level, stars, armed] : {std::tuple(3, 3, true), {4, 2, false}, {100001, 3, false}}) {
        UserData::starsInModules[level] = stars;
        drive::OpenRace(game(), level);
        EXPECT_EQ(ChallengeHandler::instance->currentChallenge != nullptr, armed) << level;
    }
}

TEST_F(Opening, TheTutorialIsDoneDuringItsSecondRunWhicheverCardsAreChosen) {
    const auto playAnyCard = [this] {
        std::vector<Ref<Card>> fitting;
        for (Card& card : core().board) {
            if (card.isOnTop && core().DoesCardMatchesWastePileTop(card)) fitting.emplace_back(card);
        }
        if (fitting.empty()) return false;
        game().Tap(drive::TapPoint(Random::Pick(fitting)).value());
        Wait(1);
        return true;
    };
    PrepareRacer();
    for (int attempt = 0; attempt < 8; ++attempt) {
        Settings::SetInt(Keys::TutorialIntroDone, 0);
        Race(1);
        Wait(1);
        // The six still has to be on top afterwards, so this early draw must bring nothing.
        Draw();
        EXPECT_EQ(core().wastePile.back()->value, 6) << "the first run comes before the first draw";
        while (playAnyCard()) {
        }
        EXPECT_EQ(Settings::GetInt(Keys::TutorialIntroDone), 0);
        // With the first run played out, a draw brings the ten on which the second run starts.
        Draw();
        EXPECT_EQ(core().wastePile.back()->value, 10);
        while (playAnyCard()) {
        }
        EXPECT_EQ(Settings::GetInt(Keys::TutorialIntroDone), 1);
    }
}

TEST_F(Opening, ThePowerupStepStartsOnlyForAnUncoveredStandardCardAndPaysOnce) {
    PrepareRacer();
    Settings::SetInt(Keys::TutorialPowerupsDone, 0);
    Deal({.board = "Qd/5h^ coin4 reveal shake Qh/8h", .waste = "9s", .stock = "9c Kc 9d"});
    const int coins = UserData::coins;
    // 5h is face up but covered and coin4 is free but no standard card, so neither may start the
    // step.
    Draw();
    EXPECT_FALSE(GameUI::InScene().isPowerupTutorial);
    Draw();
    Tap("Qh");
    // Qh went onto Kc and freed 8h, a standard card.
    EXPECT_TRUE(GameUI::InScene().isPowerupTutorial);
    core().HandleSpecialBoardCard(BoardCard("reveal"));
    EXPECT_EQ(UserData::coins, coins + 100);
}

}  // namespace
