// The level's end: the celebration of a cleared board, the result, and what the map is told about it.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "engine/base/Random.h"
#include "gamescreen/GameUI.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "profile/Achievements.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Spaces out the stock cards in PayStockBonus and also times the payout after them, so changing it
// moves both together.
constexpr float kSecondsPerStockCard = 0.2f;
constexpr int kFireworksPerPayment = 4;
// One payment comes with every fourth firework, which makes it half a stock card's reward per
// firework. Multiplying before dividing keeps it exact: a reward of 25 gives 4 * 25 / 2 = 50.
constexpr int kCoinsPerPayment = kFireworksPerPayment * CoinAmounts::rewardForUnusedStockCard / 2;
constexpr float kRocketSeconds = 0.8f, kAfterglowSeconds = 1.5f;

// Indexed by medal minus one, so medal 1 reports the white ribbon, 2 the red and 3 the blue. The
// order must follow the medal numbers.
constexpr std::array kRibbons{AchievementIDs::FINISH_WITH_WHITE_RIBBON, AchievementIDs::FINISH_WITH_RED_RIBBON,
                              AchievementIDs::FINISH_WITH_BLUE_RIBBON};

}  // namespace

// A sprint that takes a special card last records two moves on the empty board.
void GameCore::EndGame() {
    // A second call would pay the stock and start the fireworks again. CloseTable sets this flag,
    // so it has to run before the rest.
    if (levelHasEnded) return;
    CloseTable();
    gameUI->ActivateTouchBlocker();
    EndStreak();
    UserData::ModulePerfectFinish(levelID);
    ChallengeHandler::instance->RaceFinished();
    ChallengeHandler::instance->AllCardsRemoved();
    // PayStockBonus reads the top stock card and so needs a stock that is not empty. Without one,
    // a plain wait of one second stands in for that half of the celebration.
    if (stock.empty()) {
        StartSequence(LevelCompletedWithDelay(1));
    } else {
        ReportAchievement(AchievementIDs::MATCH_ALL_THE_CARDS);
        PayStockBonus();
    }
    StartSequence(ShowFireworks());
}

// Skips streak payout and celebration and goes straight to the result with the medal held now.
// LevelCompleted closes the table itself.
void GameCore::PlayerEndsGame() {
    if (levelHasEnded) return;
    ChallengeHandler::instance->RaceFinished();
    LevelCompleted();
}

// Forces the top medal before LevelCompleted copies it. If a result has already been given,
// levelIsCompleted makes the call do nothing.
void GameCore::DebugCompleteLevel() {
    currMedalID = 3;
    LevelCompleted();
}

// The popup of a challenge that has only just been completed now follows the level's end instead.
void GameCore::CloseTable() {
    // From here on EndGame and PlayerEndsGame return at once, and ChallengeCompleted keeps its
    // popup for the result instead of starting a timer.
    levelHasEnded = true;
    DisableInputs();
    ShowGameOverWithDelay.Stop();
    ShowChallengePopupWithDelay.Stop();
}

// --- The celebration, whose two parts run side by side

void GameCore::PayStockBonus() {
    // Count and label position are taken now, because the callbacks below empty the stock before
    // the payout uses them.
    const int count = int(stock.size());
    const Vec3 labelPosition = OnOverlay(stock.back()->object().position());
    // The top card is the last in the list. Reversing lets index 0 be the top, so the cards leave
    // from the top down.
    std::ranges::reverse(stock);
    gameUI->FadeStockCounter();
    for (int i = 0; i < count; ++i) {
        // The card is looked up while the loop runs, not when the callback fires. By then earlier
        // callbacks have erased their cards, and the same index would hit another card or none.
        After(1 + kSecondsPerStockCard * float(i), [this, card = stock.at(i)] {
            SoundManager::instance->PlaySound(SoundManager::snd_card_flick);
            card->ShowRemoveExtraCardsAnimation();
            std::erase(stock, card);
            gameUI->UpdateStockCardCount(int(stock.size()));
            gameUI->AddRemainingExtraCards();
        });
    }

    // With 10 cards, clearing is 2 seconds: the cards leave from 1.0 to 2.8, the coins come at 3.5
    // and this half of the celebration ends at 6.
    const float clearing = kSecondsPerStockCard * float(count);
    After(clearing + 1.5f, [this, labelPosition, coins = count * CoinAmounts::rewardForUnusedStockCard] {
        gameUI->RemoveRemainingExtraCards();
        AddCoins(coins, 0);
        gameUI->ShowGetCoinsLabel(coins, labelPosition, true);
    });
    StartSequence(LevelCompletedWithDelay(clearing + 4));
}

// One half of a meeting of two sequences. Each sets its own flag and then looks at the other's, so
// whichever finishes last calls LevelCompleted, whatever the sizes of stock and waste pile.
Sequence GameCore::LevelCompletedWithDelay(float delay) {
    co_await Seconds(delay);
    coinFromStackAnimFinished = true;
    if (fireworkAnimFinished) LevelCompleted();
}

// Many fireworks sound at once, so the volume of one is worked out from how many start in a
// second.
float GameCore::FireworkVolume() {
    return SoundManager::VolumeOfEachCopy(kFireworksPerSecond);
}

Sequence GameCore::ShowFireworks() {
    co_await Seconds(1);
    gameUI->HideGameOverInterface();
    const std::array fireworks{firework1, firework2, firework3, firework4, firework5,
                               firework6, firework7, firework8, firework9, firework10};
    const int count = int(wastePile.size());
    for (int i = 0; i < count; ++i) {
        // The ten fireworks are used in turn: card 0 gets firework1, card 9 firework10, and card
        // 10 firework1 again.
        Object& firework = fireworks.at(i % fireworks.size());
        // Starts are evenly spaced, then shifted by a random part of the scatter so that they do
        // not tick like a clock.
        const float delay = float(i) / kFireworksPerSecond + Random::Value() * kFireworkScatter;
        // Counting back from the end takes the pile from its top card down.
        wastePile.at(count - 1 - i)->ShowFireworksAnimation(delay, firework, true);
        // Index 0 pays too, so a begun group of four counts as a full one: 10 cards pay at 0, 4
        // and 8, three times in all.
        if (i % kFireworksPerPayment != 0) continue;
        // The coins wait until the rocket has had its flight time. The position is copied now,
        // since the same firework may be used again for a later card.
        After(delay + kRocketSeconds, [this, position = firework.localPosition()] {
            AddCoins(kCoinsPerPayment, 0);
            gameUI->ShowGetCoinsLabel(kCoinsPerPayment, OnOverlay(position));
        });
    }

    // The fraction of a second is dropped, and the rocket and afterglow times added below come on
    // top of the whole seconds.
    const int wholeSeconds = count / kFireworksPerSecond;
    co_await Seconds(float(wholeSeconds) + kRocketSeconds + kAfterglowSeconds);
    fireworkAnimFinished = true;
    if (coinFromStackAnimFinished) LevelCompleted();
}

// --- The result

void GameCore::LevelCompleted() {
    // The celebration, the player and the debug call can all lead here. The flag lets the first
    // through and turns later calls away for as long as it stays set.
    if (std::exchange(levelIsCompleted, true)) return;
    CloseTable();
    // Counts the results of this level run. Just the first one lowers the countdown that
    // BuildLevel reads to decide whether to place a special card.
    ++levelEnds;
    if (levelEnds == 1) {
        Settings::SetInt(PlayerPrefsKeys::LevelsUntilSpecialCard,
                         Settings::GetInt(PlayerPrefsKeys::LevelsUntilSpecialCard) - 1);
    }
    // The medal is fixed here, because the methods that store, report and show the result read
    // medalIDLevel, while currMedalID goes on following the board.
    medalIDLevel = currMedalID;
    HandleLevelDone();
    // A challenge completed too late for its own popup is shown first. The result then waits until
    // ChallengePopupClosed finds the flag set here.
    if (std::exchange(willShowChallengePopupInGame, false)) {
        willShowGameOverAfterChallenge = true;
        gameUI->ShowChallengePopup(true, true);
    } else {
        ShowResult();
    }
}

void GameCore::ShowResult() {
    if (medalIDLevel == 0) {
        gameUI->ShowGameLostPopup();
    } else {
        gameUI->ShowGameOverPopup();
    }
}

// The order matters. The report comes first because a lost race needs it too, HandOverToMap must
// see the old progress, and the star total is read once the new stars are in.
void GameCore::HandleLevelDone() {
    ReportLevelDone();
    if (medalIDLevel == 0) return;
    UserData::FinishLevel(levelID, medalIDLevel);
    // A bonus round stores its result but does not open the level after it.
    if (!isBonusRound) UserData::UnlockNewModule(levelID + 1);
    HandOverToMap();
    UserData::ModuleFinished(levelID, medalIDLevel);
    KTB::leaderboards->SubmitScore("moststars", SponsorshipHandler::GetTotalStars(false));
}

// Once for the level run: a later end of a race that went on after the lost popup can only add its medal's ribbon.
void GameCore::ReportLevelDone() const {
    const bool firstEnd = levelEnds == 1;
    if (firstEnd) {
        const std::string event = isBonusRound ? "bonus_level" : "levels";
        const std::string level = std::to_string(LevelNumber()), stars = std::to_string(medalIDLevel);
        Log::Info(fmt::format("LOG: {} -> level: {} / stars: {}", event, level, stars));
        FirebaseEventCreator::LogEvent(event, {{"level", level}, {"stars", stars}});

        if (levelID > 0) ReportAchievement(AchievementIDs::COMPLETE_RACE_1);
        if (levelID > 2) ReportAchievement(AchievementIDs::COMPLETE_ROUND_1);
    }
    // Medal 0 has no ribbon, and the check keeps the index from becoming -1, which at() would
    // answer with an exception.
    if (medalIDLevel > 0) ReportAchievement(kRibbons.at(medalIDLevel - 1));
    if (firstEnd) {
        KTB::analytics->TrackEvent(isBonusRound ? AnalyticsHandlerAdjust::BONUS_RACES_COMPLETED
                                                : AnalyticsHandlerAdjust::RACES_COMPLETED);
    }
}

// Before the new stars are stored, because it compares them with the old ones.
void GameCore::HandOverToMap() const {
    const bool firstTime = !UserData::starsInModules.contains(levelID);
    const int oldStars = UserData::GetStars(levelID);
    // A level that has stars must beat them: 1 to 2 grows, 2 to 2 does not. With no old stars the
    // growth is shown just for a bonus round.
    const bool starsGrow = oldStars > 0 ? medalIDLevel > oldStars : isBonusRound;

    // The map reads these as a level number, with -1 for no animation. Both are written each time,
    // so nothing is left over from the level before.
    LevelSelection::showLevelDoneFirstTimeAnimationForID = firstTime ? levelID : -1;
    LevelSelection::showProgressStarAnimation = starsGrow ? levelID : -1;
    if (starsGrow) LevelSelection::oldStarAmount = oldStars;
    // True on the last level as long as it is not yet marked finished. ModuleFinished must
    // therefore not have run, or the check would fail on the very first finish.
    LevelSelection::justFinishedLastModule =
        levelID == LevelSelection::levelAmount && !UserData::IsModuleFinished(levelID);
}

// --- The challenge

void GameCore::ChallengeCompleted() {
    // Set before the check for the level's end, so that LevelCompleted finds the popup still
    // pending. During play the timer below clears it when it shows the popup itself.
    willShowChallengePopupInGame = true;
    challengeWasCompletedThisRound = true;
    // A second completion within the same second would otherwise leave two timers and show the
    // popup twice.
    ShowChallengePopupWithDelay.Stop();
    if (levelHasEnded) return;
    ShowChallengePopupWithDelay = After(1, [this] {
        willShowChallengePopupInGame = false;
        gameUI->ShowChallengePopup(true, false);
    });
}

// Closing a popup shown during play finds the flag unset and does nothing. The exchange also keeps
// the result from being shown twice.
void GameCore::ChallengePopupClosed() {
    if (std::exchange(willShowGameOverAfterChallenge, false)) ShowResult();
}
