/*
 * Plays races to their end, won, lost or ended by the player, and checks what is paid, stored,
 * logged and shown. The tests deal a tiny board, finish it through taps or the shared helpers, and
 * wait for a popup of the game screen; Deal uses level 5 unless a level is given. The last part
 * hooks a listening challenge into the challenge handler and compares the calls it gets, move by
 * move. Ids above 100000 are bonus levels.
 */
#include "challenges/Challenge.h"
#include "challenges/ChallengeHandler.h"
#include "challenges/ChallengePopup.h"
#include "engine/time/Time.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/GameLostPopup.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "platform/Config.h"
#include "profile/Achievements.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

class LevelEnd : public RaceTest {
protected:
    static bool ResultIsOpen() { return GameUI::InScene().gameOverPopup->activeSelf(); }
    static bool ChallengePopupIsOpen() { return GameUI::InScene().challengePopup->activeSelf(); }

    // Polls until the result opens and, in the same condition, notes the coins on each check
    // before that, so coinsBeforeTheResult ends as the last balance before the stars are paid.
    // Call it while the result is still closed, or the note keeps its old value.
    double SecondsUntilTheResult() {
        const double start = Time::time();
        WaitUntil(
            [this] {
                if (!ResultIsOpen()) coinsBeforeTheResult = UserData::coins;
                return ResultIsOpen();
            },
            "the result");
        return Time::time() - start;
    }

    // Under the platform's own id, whether the game services took the report or not.
    int TimesReported(std::string_view achievement) const {
        for (const platform::Config::Record& record : platform::Config::Records("achievements")) {
            if (record.at("id") != achievement) continue;
            const std::string& id =
                CurrentPlatform::instance().Choose(record.at("idApple"), record.at("idGoogle"), record.at("idAmazon"));
            // The space after the id ends it, so that a longer id which begins with this one is
            // not counted.
            return TimesLogged("achievement of id: " + id + " ");
        }
        throw std::invalid_argument("No achievement is called " + std::string(achievement));
    }

    int coinsBeforeTheResult = 0;  // which pays for the stars
};

TEST_F(LevelEnd, AClearedBoardPaysTheStreakTheStockAndTheFireworksBeforeTheResult) {
    // With five stock cards the sum is 150 for the streak of five, 200 for the stock and 160, or
    // 510; an empty stock leaves 310 and ends 1.7 seconds sooner.
    const struct {
        const char* stock;
        int coins;
        double seconds;
    } cases[]{{"2c 2d 2h 9c 9d", 150 + 5 * 40 + 2 * 80, 5}, {"", 150 + 2 * 80, 3.3}};
    for (const auto& [stock, coins, seconds] : cases) {
        Deal({.board = "3h 4h 5h 6h 7h", .waste = "2s", .stock = stock});
        const int before = UserData::coins;
        Tap("3h 4h 5h 6h 7h");
        EXPECT_NEAR(SecondsUntilTheResult(), seconds, 0.06);
        // Ties the counter to the log: it must stand one lower for each such end, 999 after the
        // first.
        EXPECT_EQ(Settings::GetInt(PlayerPrefsKeys::LevelsUntilSpecialCard),
                  1000 - TimesLogged("LOG: levels -> level: 5 / stars: 3"));
        EXPECT_EQ(coinsBeforeTheResult - before, coins);
    }
}

TEST_F(LevelEnd, ASprintThatTakesASpecialCardLastEndsTheLevelOnceAndKeepsTheScreenBlocked) {
    PrepareRacer();
    UserData::AddSprints(1);
    Deal({.board = "Kd/reveal", .waste = "6s", .stock = "2c 2d 2h"});
    const int before = UserData::coins;
    Press("sprintButton");
    WaitUntil([this] { return core().board.empty(); }, "the sprint");
    Wait(0.5f);
    // The board is already empty here, so this call must not give input back while the end plays
    // out.
    core().EnableInputs();
    EXPECT_FALSE(core().InputsEnabled());
    EXPECT_TRUE(game().Controls().empty());

    SecondsUntilTheResult();
    EXPECT_EQ(coinsBeforeTheResult - before, 3 * 40 + 80);
    Wait(5);
    EXPECT_EQ(TimesLogged("LOG: levels"), 1);
}

TEST_F(LevelEnd, BoughtCardsDoNotGiveInputBackUnderAPopup) {
    Deal({.board = "Kd Kh Kc", .waste = "6s", .stock = "2c"});
    core().AddExtraCards(5);
    // Opened while the bought cards still hold input off; when they are done, they must leave it
    // off for the popup.
    GameUI::InScene().MenuButtonPressed();
    Wait(2);
    EXPECT_FALSE(core().InputsEnabled());
}

TEST_F(LevelEnd, ALostRaceStoresNothing) {
    Deal({.board = "Kd Kh Kc", .waste = "6s", .stock = "2c"});
    const int unlocked = UserData::GetHighestUnlockedLevelID();
    LoseRace();
    core().PlayerEndsGame();
    EXPECT_TRUE(GameUI::InScene().gameLostPopup->activeSelf());
    EXPECT_EQ(TimesLogged("LOG: levels -> level: 5 / stars: 0"), 1);
    EXPECT_FALSE(UserData::starsInModules.contains(5));
    EXPECT_EQ(UserData::GetHighestUnlockedLevelID(), unlocked);
}

// Its one level run is counted and reported at its first end; a medal won later is still stored, with its ribbon.
TEST_F(LevelEnd, ARaceThatGoesOnAfterTheLostPopupIsCountedOnceHoweverOftenItEnds) {
    Deal({.board = "Kd Kh Kc", .waste = "6s", .stock = "2c"});
    LoseRace();
    Press("gameLostPopup/closeButton");
    Press("endLevelButton1");
    WaitUntil([] { return GameUI::InScene().gameLostPopup->activeSelf(); }, "the lost popup again");
    Press("gameLostPopup/closeButton");
    WinRace();
    Wait(1);

    // One below 1000, although the race ended three times: lost, ended again by the button, then
    // won.
    EXPECT_EQ(Settings::GetInt(PlayerPrefsKeys::LevelsUntilSpecialCard), 999);
    EXPECT_EQ(TimesLogged("LOG: levels -> level: 5 / stars: 0"), 1);
    EXPECT_EQ(TimesLogged("LOG: levels"), 1);
    EXPECT_EQ(TimesLogged("TRACK EVENT: " + std::string(AnalyticsHandlerAdjust::RACES_COMPLETED)), 1);
    for (const auto id :
         {AchievementIDs::COMPLETE_RACE_1, AchievementIDs::COMPLETE_ROUND_1, AchievementIDs::FINISH_WITH_BLUE_RIBBON}) {
        EXPECT_EQ(TimesReported(id), 1) << id;
    }
    EXPECT_EQ(UserData::GetStars(5), 3);
}

TEST_F(LevelEnd, TellsTheMapWhatIsNew) {
    // The rows build on each other, since stars stay in the profile: 18 is won with one star, then
    // with three, which is progress from 1. The third row is a first win, the fourth a poorer
    // replay that keeps two stars. A -1 means that the map has nothing new to show.
    const struct {
        int level, medal;
        int firstTime, progress, oldStars;
        bool lastLevel;
        int stars, unlocked;
    } races[]{
        {18, 1, 18, -1, -1, false, 1, 19},
        {18, 3, -1, 18, 1, false, 3, 19},
        {100003, 2, 100003, 100003, 0, false, 2, 19},
        {100003, 1, -1, -1, -1, false, 2, 19},
        {611, 2, 611, -1, -1, false, 2, 612},
        {612, 1, 612, -1, -1, true, 1, 612},
        {612, 1, -1, -1, -1, false, 1, 612},
    };
    for (const auto& race : races) {
        SCOPED_TRACE(&race - races);
        Deal({.board = "Kd Kh Kc", .waste = "6s", .stock = "2c", .level = race.level});
        WinRace(race.medal);
        EXPECT_EQ(LevelSelection::showLevelDoneFirstTimeAnimationForID, race.firstTime);
        EXPECT_EQ(LevelSelection::showProgressStarAnimation, race.progress);
        EXPECT_EQ(LevelSelection::oldStarAmount, race.oldStars);
        EXPECT_EQ(LevelSelection::justFinishedLastModule, race.lastLevel);
        EXPECT_EQ(UserData::GetStars(race.level), race.stars);
        // Winning 612 may move the value past the last main level, so it is capped at 612 for the
        // comparison.
        EXPECT_EQ(std::min(UserData::GetHighestUnlockedLevelID(), 612), race.unlocked);
        UserData::ModuleFinishedAnimationDone(race.level);  // as the map would
    }
    EXPECT_TRUE(Logged("LOG: bonus_level -> level: 3 / stars: 2"));
}

TEST_F(LevelEnd, AChallengeCompletedOnTheLastCardIsShownOnceBeforeTheResult) {
    Deal({.board = "7h", .waste = "6s", .stock = "2c"});
    core().ChallengeCompleted();
    Tap("7h");
    Wait(3);
    EXPECT_FALSE(ChallengePopupIsOpen());
    // The popup is closed 3 seconds after the last card and open after 6, and the result has to
    // wait behind it.
    Wait(3);
    EXPECT_TRUE(ChallengePopupIsOpen());
    EXPECT_FALSE(ResultIsOpen());
    Back();
    SecondsUntilTheResult();
}

TEST_F(LevelEnd, ARaceLostRightAfterItsChallengeStillEndsInTheLostPopup) {
    Deal({.board = "Kd Kh Kc", .waste = "6s", .stock = "2c"});
    Draw();
    WaitFor("endLevelButton1");
    core().ChallengeCompleted();
    // Ends the race straight after the challenge, so both popups are due; after Back only the lost
    // popup may be left.
    Press("endLevelButton1");
    Wait(0.7f);
    Back();
    Wait(2);
    EXPECT_FALSE(ChallengePopupIsOpen());
    EXPECT_TRUE(GameUI::InScene().gameLostPopup->activeSelf());
}

// Writes down what the table tells it.
struct Eavesdropper : Challenge {
    explicit Eavesdropper(const Challenge& model) : Challenge(model) {}

    std::string heard;

    void CardMatched(const Card& card) override { heard += "card" + std::to_string(card.value) + " "; }
    void CardMissed() override { heard += "missed "; }
    void WrongCardSelected() override { heard += "wrong "; }
    void AllCardsRemoved() override { heard += "cleared "; }
    void SetCurrentStreakNum(int streak) override { heard += "streak" + std::to_string(streak) + " "; }
    void CardRewound() override { heard += "rewound "; }
    void DrawCard() override { heard += "draw "; }
    void GotBronceMedal() override { heard += "bronze "; }
    bool RaceFinished() override {
        heard += "finished ";
        return false;
    }
};

using ChallengeFeed = RaceTest;

TEST_F(ChallengeFeed, HearsOfEveryMoveInOrder) {
    Deal({.board = "7h 8h coin10 bomb/Kd", .waste = "6s", .stock = "9c 2c", .bronze = 4});
    Eavesdropper challenge(ChallengeHandler::instance->GetChallenge(1));
    challenge.usesSilvers = false;
    ChallengeHandler::instance->currentChallenge = &challenge;
    // Hands over the words and empties the record, so each check sees only the calls since the one
    // before.
    const auto heard = [&] { return std::exchange(challenge.heard, ""); };

    Tap("8h coin10");
    EXPECT_EQ(heard(), "wrong ");
    Tap("7h");
    // Five cards less 7h leave four, which is the bronze goal.
    EXPECT_EQ(heard(), "card7 streak1 bronze ");
    Draw();
    EXPECT_EQ(heard(), "missed streak0 draw ");
    core().CreatePowerUpCard(9);
    core().RewindLastMove(true);
    // With usesSilvers off the laid nine gives no card9, only its streak; below, with it on, it
    // gives both.
    EXPECT_EQ(heard(), "streak1 rewound streak0 ");
    challenge.usesSilvers = true;
    Tap("coin10");
    core().CreatePowerUpCard(9);
    Tap("8h");
    EXPECT_EQ(heard(), "card10 streak1 card9 streak2 card8 streak3 ");
    Tap("bomb");
    EXPECT_EQ(heard(), "card2 streak4 streak0 finished cleared ");
    // The handler points at a local object, so the pointer is cleared before that object goes.
    ChallengeHandler::instance->currentChallenge = nullptr;
}

}  // namespace
