// What follows every move: the streak, the medal and the hints.
#include <algorithm>
#include <array>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelConfiguration.h"
#include "cardtable/powerups/SprintPowerupButton.h"
#include "challenges/ChallengeHandler.h"
#include "gamescreen/GameUI.h"
#include "meta/login/DailyRewardHandler.h"
#include "profile/Achievements.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/sound/SoundManager.h"

using Keys = PlayerPrefsKeys;

namespace {

// Each of these goes by the length of the streak, and stays on its last entry.
constexpr std::array kStreakSounds{
    SoundManager::snd_streak_card1,  SoundManager::snd_streak_card2,  SoundManager::snd_streak_card3,
    SoundManager::snd_streak_card4,  SoundManager::snd_streak_card5,  SoundManager::snd_streak_card6,
    SoundManager::snd_streak_card7,  SoundManager::snd_streak_card8,  SoundManager::snd_streak_card9,
    SoundManager::snd_streak_card10, SoundManager::snd_streak_card11, SoundManager::snd_streak_card12};
// The first card of a streak plays at 0.5 and the sixth at 1.0, where the volume then stays.
constexpr std::array kSolveVolumes{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
// Starts counting at the first streak length that pays: that one gives the lightest pulse, and
// three cards more reach the heaviest.
constexpr std::array kPayingStreakPulses{HapticKind::Selection, HapticKind::LightImpact, HapticKind::MediumImpact,
                                         HapticKind::HeavyImpact};

// Compared for equality in UpdateMedals, so the medal hint comes at exactly this distance and not
// before.
constexpr int kCardsToBronzeAtMedalHint = 9;

// An index past the end takes the last entry: 8 in a table of 6 gives entry 5. The index must not
// be negative, as the cast would turn it into a huge number.
template <class Table>
auto AtOrLast(const Table& table, int index) {
    return table.at(std::min(std::size_t(index), table.size() - 1));
}

struct Standing {
    int medal, cardsToNext;
};

// The goals name the most cards that may be left, falling from bronze to gold. With 15, 8 and 0,
// ten cards left pass bronze and miss silver by two, giving {1, 2}. An empty board gives {3, 0}.
Standing StandingWith(int cardsLeft, const LevelGoals& goals) {
    int medal = 0;
    for (const int most : {goals.bronceCardsLeft, goals.silverCardsLeft, goals.goldCardsLeft}) {
        if (cardsLeft > most) return {medal, cardsLeft - most};
        ++medal;
    }
    return {medal, 0};
}

// Waits for the two earlier tutorials and for a time without a running challenge, so that
// explanations do not pile up.
bool DailyRewardTutorialIsDue() {
    return Settings::GetInt(Keys::TutorialPowerupsDone) == 1 && Settings::GetInt(Keys::TutorialRewindDone) == 1 &&
           Settings::GetInt(Keys::TutorialDailyRewardDone) == 0 && !ChallengeHandler::instance->currentChallenge;
}

}  // namespace

// --- Streak

void GameCore::IncreaseStreak(Card* card) {
    if (card) ChallengeHandler::instance->CardMatched(*card);
    // Raised first, so the tables below are read from index 0 for a streak of one.
    ++streakNum;
    SoundManager::instance->PlaySound(AtOrLast(kStreakSounds, streakNum - 1));
    SoundManager::instance->PlaySound(SoundManager::snd_card_solve, AtOrLast(kSolveVolumes, streakNum - 1));
    if (streakNum >= kPayingStreak) {
        TriggerHaptic(AtOrLast(kPayingStreakPulses, streakNum - kPayingStreak));
        gameUI->ShowStreakAnimation(streakNum);
        if (card) ShowBlur(*card);
    }
    ChallengeHandler::instance->SetCurrentStreakNum(streakNum);
    CardAchievements::UpdateCardStreakAchievements(streakNum);
}

void GameCore::ShowBlur(Card& card) {
    card.ShowStreakBlurAnimation();
    gameUI->AddCardBlur(OnOverlay(card.object().position()), -card.startRotationFaceUp);
}

// Only a rewind shortens a streak.
void GameCore::DecreaseStreak() {
    ChallengeHandler::instance->CardRewound();
    // Stops at zero, so a rewind after the streak has ended cannot make it negative.
    streakNum = std::max(streakNum - 1, 0);
    ChallengeHandler::instance->SetCurrentStreakNum(streakNum);
}

void GameCore::EndStreak() {
    // Paid before the reset, because PayStreak works from streakNum. A shorter streak is dropped
    // without coins.
    if (streakNum >= kPayingStreak) PayStreak();
    streakNum = 0;
    ChallengeHandler::instance->SetCurrentStreakNum(0);
}

void GameCore::PayStreak() {
    gameUI->StopStreakAnimation();
    SoundManager::instance->PlaySound(SoundManager::snd_horse_sound2);
    SoundManager::instance->PlaySound(IsTrackWithSmallCrowd() ? SoundManager::snd_crowd_good_small
                                                              : SoundManager::snd_crowd_good_large);

    const int base = streakNum * CoinAmounts::rewardForStreakPerCard;
    // The doubler is read and cleared in one step, so it serves one payment. A streak too short to
    // pay does not come here and leaves it active.
    const bool doubled = std::exchange(streakDoublerActive, false);
    // Doubling covers the bonus as well: a base of 100 with a bonus of 10 pays 220, not 210.
    const int total = (base + GetBonusStreakCoins(base)) * (doubled ? 2 : 1);
    gameUI->ShowSreak(streakNum, total, doubled);
    AddCoins(total, 0.5f);
    UserData::SavePlayerProgress();

    // With the board empty the level is ending, and a tutorial would get in the way of the
    // celebration.
    if (board.empty() || !DailyRewardTutorialIsDue()) return;
    After(1, [this] {
        // Asked again because the race may have ended during the second of waiting.
        if (!levelHasEnded) gameUI->ShowTutorialDailyReward();
    });
}

// Jockey levels start at 1 and the table at 0, so level 1 reads the first entry. The result is cut
// down to whole coins.
int GameCore::GetBonusStreakCoins(int coins) {
    return int(DailyRewardHandler::streakBonusPerc.at(UserData::GetJockeyLevel() - 1) / 100 * float(coins));
}

// --- Medal

void GameCore::UpdateMedals() {
    const auto [medal, cardsToNext] = StandingWith(int(board.size()), *levelConfiguration);
    if (isTutorial && tutorialStep == 2 && medal == 0 && cardsToNext == kCardsToBronzeAtMedalHint) {
        gameUI->HideTutorial();
        gameUI->ShowTutorialMedals();
        tutorialStep = 3;
        Settings::SetInt(Keys::TutorialIntroDone, 1);
    }
    // Comes before the early return, because the distance to the next medal changes even when the
    // medal does not.
    gameUI->UpdateMedals(cardsToNext, medal);

    // Stores the new medal and keeps the old one, so that the sound and the player's display react
    // to a change and the sound just to a rise.
    const int before = std::exchange(currMedalID, medal);
    if (medal == before) return;
    if (medal == 1) ChallengeHandler::instance->GotBronceMedal();
    if (medal > before) SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_medal1, 0.6f);
    gameUI->ChangePlayersMedal(medal);
    gameUI->UpdateGameOverInterface();
}

// --- Hints

void GameCore::ShowMatchingHighlight() {
    int playable = 0;
    for (Card& card : board) {
        if (!IsPlayable(card)) continue;
        ++playable;
        if (highlightCardsTurns <= 0) continue;
        card.ShowHighlight();
        if (tutorialArrowTurns != 0) gameUI->ShowCardArrow(OnOverlay(card.object().position()), playable);
    }
    // Past this line there is no move on the board and the stock has a card, which makes the use
    // of stock.back() below valid.
    if (playable > 0 || stock.empty()) return;

    if (isTutorial && tutorialStep == 1) {
        // Moving on to step 2 also lets CardSelected accept taps on the stock, which this tutorial
        // now asks for.
        tutorialStep = 2;
        gameUI->ShowTutorialStack();
    } else if (PowerupTutorialIsDue()) {
        // The coins match the first price of a silver horseshoe, so the player can afford what the
        // tutorial asks for.
        AddCoins(CoinAmounts::silverHS1stUse.front(), 0);
        gameUI->ShowTutorialPowerups();
        UserData::SavePlayerProgress();
    }
    if (highlightCardsTurns > 0) stock.back()->ShowHighlight();
}

bool GameCore::PowerupTutorialIsDue() const {
    if (!powerupsAvailable || Settings::GetInt(Keys::TutorialPowerupsDone) != 0 || UserData::GetStars(levelID) == 3)
        return false;
    // A sprint may yet take the card that the horseshoe is meant for, and a step that is running has been paid for.
    const bool busy =
        SprintPowerupButton::sprintAnimationActive || gameUI->isPowerupTutorial || gameUI->waitingForTutorialRewind;
    // The search for possible powerups runs last, once the cheaper checks have passed. With none
    // to offer there is nothing to explain.
    return !busy && !gameUI->CheckPossiblePowerups().empty();
}

// Hints appear on board and stock, but a highlighted card may since have moved to the waste pile,
// so all three are cleared.
void GameCore::HideHighlight() {
    for (const auto* pile : {&board, &stock, &wastePile}) {
        for (Card& card : *pile) card.HideHighlight();
    }
}
