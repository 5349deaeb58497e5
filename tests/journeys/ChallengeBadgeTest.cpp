/*
 * Plays races whose level has a challenge and compares the badge on the table with what UserData
 * has stored about that challenge. The same board serves challenges of several forms, because its
 * long run meets each of them at some length. Stars have to be stored before the deal, since the
 * race is set up from the saved progress.
 */
#include "challenges/Challenge.h"
#include "challenges/ChallengeUI.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

constexpr int kTimeLevel = 1, kQuantityLevel = 2, kQuantityAndTimeLevel = 4, kBinaryLevel = 17, kTwoAcesLevel = 24;

class ChallengeBadgeTest : public RaceTest, public testing::WithParamInterface<int> {
protected:
    void DealChallenge(int level) {
        PrepareRacer();
        UserData::ModuleFinished(level, 3);
        // The Jh lies under the 2h and the Ks under the 3h. A run from the As can thus go from 2h
        // up to Jh, while the Ks keeps the board from being cleared.
        Deal({.board = "2h/Jh 3h/Ks 4h 5h 6h 7h 8h 9h 10h", .waste = "As", .level = level});
    }
    ChallengeUI& badge() { return core().challengeUI; }
};

TEST_P(ChallengeBadgeTest, ShowsTheTrophyOnceTheChallengeIsWon) {
    DealChallenge(GetParam());
    EXPECT_FALSE(badge().icon_trophy->activeInHierarchy());
    Tap("2h 3h 4h 5h 6h 7h 8h");
    for (const char* card : {"9h", "10h", "Jh"}) {
        // The forms are won at different lengths, so the run stops at the card that finishes the
        // challenge.
        if (!UserData::IsChallengeFinished(GetParam())) Tap(card);
    }
    Wait(2);
    EXPECT_TRUE(UserData::IsChallengeFinished(GetParam()));
    EXPECT_TRUE(badge().icon_trophy->activeInHierarchy());

    Press("challengePopup/buttonClose");
    WinRace();
}

INSTANTIATE_TEST_SUITE_P(EachForm, ChallengeBadgeTest,
                         testing::Values(kTimeLevel, kQuantityLevel, kQuantityAndTimeLevel, kBinaryLevel));

TEST_F(ChallengeBadgeTest, AFailedChallengeCannotBeWonInThatRace) {
    DealChallenge(kBinaryLevel);
    // A 9h does not fit on the As, and this wrong tap is enough to fail the challenge.
    Tap("9h");
    Wait(1);
    EXPECT_TRUE(badge().checkbox_cross->activeInHierarchy());
    WinRace();
    EXPECT_FALSE(UserData::IsChallengeFinished(kBinaryLevel));
}

TEST_F(ChallengeBadgeTest, AnAceTakenAgainAfterItsRewindCountsOnce) {
    PrepareRacer();
    UserData::ModuleFinished(kTwoAcesLevel, 3);
    Deal({.board = "As Kh Ah Qd", .waste = "2s", .level = kTwoAcesLevel});
    Tap("As");
    Press("rewindButton");
    Tap("As");
    Wait(1);
    // Taking the As back has to lower the count as well, or the second tap would make it 2 and win
    // at once.
    EXPECT_EQ(ChallengeHandler::instance->currentChallenge->currentQuantity, 1);
    EXPECT_FALSE(UserData::IsChallengeFinished(kTwoAcesLevel));

    Tap("Kh Ah");
    Wait(1);
    EXPECT_TRUE(UserData::IsChallengeFinished(kTwoAcesLevel));
}

TEST_F(ChallengeBadgeTest, TheCountdownRunsOutEvenInThePauseMenu) {
    DealChallenge(kQuantityAndTimeLevel);
    Press("menuButton");
    // The challenge's time passes while the menu is open, and it may report its failure only once.
    Wait(31);
    EXPECT_EQ(TimesLogged("ChallengeFailed"), 1);
    EXPECT_TRUE(badge().checkbox_cross->activeInHierarchy());
    EXPECT_FALSE(UserData::IsChallengeFinished(kQuantityAndTimeLevel));
}

}  // namespace
