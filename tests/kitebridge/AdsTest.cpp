/*
 * Shows videos and interstitials through the simulated ad service while the game is paused, and
 * reads back which events the ad layer raised. Listeners added after the launch write the events'
 * names into one string, in order, and each reading empties it, so a result covers only what
 * happened since the last.
 */
#include "engine/time/Time.h"
#include "kitebridge/KTB.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/LocalAds.h"
#include "support/GameTest.h"

namespace {

// The game stands still during an ad, so all of these run at time scale 0.
class AdBreaks : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Time::SetTimeScale(0);
        KTB::ads->OnUnskippableVideoAdOpenedEvent.Add([this] { events += "opened "; });
        KTB::ads->OnUnskippableVideoAdFinishedEvent.Add([this] { events += "finished "; });
        KTB::ads->OnUnskippableVideoAdAbortedEvent.Add([this] { events += "aborted "; });
        KTB::ads->OnInterstitialAdClosedEvent.Add([this] { events += "closed "; });
    }

    std::string EventsSinceLastAsked() {
        // Half a second lets a reward that follows the ad's close arrive before the string is
        // read.
        Wait(0.5f);
        return std::exchange(events, "");
    }
    std::string WatchVideoFor(float seconds) {
        KTB::ads->ShowUnskippableVideoAd();
        Wait(seconds);
        Press("systemDialog/cancelButton");
        return EventsSinceLastAsked();
    }

    static platform::LocalAds& mediation() { return platform::StandIn<platform::LocalAds>(platform::ads()); }

    std::string events;
};

TEST_F(AdBreaks, AVideoPaysOnceWhenItWasWatchedWhetherTheRewardComesBeforeOrAfterItsClose) {
    // The reward falls due between 2.5 and 3.1 seconds of watching.
    EXPECT_EQ(WatchVideoFor(3.1f), "opened finished ");
    EXPECT_EQ(WatchVideoFor(2.5f), "opened aborted ");
    mediation().rewardsAfterClose = true;
    // A video whose reward is late is first reported as aborted, so listeners must accept finished
    // after it.
    EXPECT_EQ(WatchVideoFor(3.1f), "opened aborted finished ");
}

TEST_F(AdBreaks, AnInterstitialCoversTheGameAndTheNextIsLoadedAtItsClose) {
    KTB::ads->ShowInterstitialAd();
    EXPECT_EQ(EventsSinceLastAsked(), "");
    EXPECT_FALSE(CanPress("startButton"));
    EXPECT_FALSE(KTB::ads->IsInterstitialAdReady());
    Back();
    EXPECT_EQ(EventsSinceLastAsked(), "closed ");
    EXPECT_TRUE(KTB::ads->IsInterstitialAdReady());

    // The launch and the close made two loads. After 59 minutes none is due; one more makes the
    // hour and the third load, and asking again at once adds none.
    for (const auto& [minutes, loads] : {std::pair{59, 2}, {1, 3}, {0, 3}}) {
        clock().Advance(TimeSpan::FromMinutes(minutes));
        KTB::ads->CheckIfInterstitialNeedsReload();
        EXPECT_EQ(mediation().interstitialLoads, loads);
    }
}

TEST_F(AdBreaks, AnAdThatFailsToShowStillLetsTheWaitingScreenGoOn) {
    mediation().failsToShow = true;
    KTB::ads->ShowUnskippableVideoAd();
    EXPECT_EQ(EventsSinceLastAsked(), "aborted ");
    KTB::ads->ShowInterstitialAd();
    EXPECT_EQ(EventsSinceLastAsked(), "closed ");
    mediation().SetVideoAvailable(false);
    Wait(0.1f);
    EXPECT_FALSE(KTB::ads->IsUnskippableVideoAdReady());
}

}  // namespace
