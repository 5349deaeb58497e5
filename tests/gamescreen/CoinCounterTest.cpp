/*
 * Checks the text of the coin counter as time passes: a count waits for its delay, later amounts
 * join a count under way, and the text ends at the full sum.
 */
#include "engine/ui/Text.h"
#include "gamescreen/CoinCounter.h"
#include "profile/UserData.h"
#include "scenes/effects/Effects.h"
#include "support/GameTest.h"

namespace {

class CoinCounterTest : public EngineTest {
protected:
    CoinCounterTest() { UserData::coins = 1000; }
    std::string Shown() const { return counter.coinsText->text(); }

    CoinCounter& counter = scenes::AddCoinCounter(Scene::root(), "counter", {});
};

TEST_F(CoinCounterTest, WaitsForItsDelayAndJoinsASecondAmountToTheFirst) {
    counter.AddCoins(100, 1, 0.7f, false);
    UserData::coins += 100;
    Wait(0.9f);
    EXPECT_EQ(Shown(), "1,000");
    counter.AddCoins(250, 1, 0.7f, false);
    // 1.2 seconds after the first call its delay of 1 is over. The second amount must not restart
    // the wait.
    Wait(0.3f);
    EXPECT_NE(Shown(), "1,000");
    Wait(2);
    EXPECT_EQ(Shown(), "1,350");
}

TEST_F(CoinCounterTest, AnAmountThatJoinsACountIsNotHeldBackLater) {
    for (int i = 0; i < 2; ++i) {
        UserData::coins += 500;
        counter.AddCoins(500, 0.5f, 1, true);
    }
    EXPECT_EQ(Shown(), "1,000");
    Wait(3);
    counter.RemoveCoins(300);
    EXPECT_EQ(Shown(), "2,000");
    // The removal counts from 2,000 to 1,700 within this time only if no delay is left over from
    // the joined amount.
    Wait(1.2f);
    EXPECT_EQ(Shown(), "1,700");
}

}  // namespace
