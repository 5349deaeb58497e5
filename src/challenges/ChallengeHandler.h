#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Names.h"
#include "engine/time/DateTime.h"

class Card;
class Challenge;
class ChallengeUI;
class GameCore;

// A row of the challenge table.
struct ChallengeData {
    ChallengeData(std::shared_ptr<Challenge> challenge, int reward) : challenge(std::move(challenge)), reward(reward) {}

    std::shared_ptr<Challenge> challenge;
    int reward;  // trophies
};

// Owns every main level's challenge, arms one for each race, hands it the card table's events and records a success.
// Trophies are not stored: they follow from the finished challenges. One for the whole run.
class ChallengeHandler {
public:
    enum class ChallengeType { Quantity, Time, QuantityAndTime, Binary };

    static inline ChallengeHandler* instance = nullptr;
    // Bonus level n has the id bonusIDOffset + n, and no challenge.
    static constexpr int bonusIDOffset = 100000;

    Challenge* currentChallenge = nullptr;  // the armed one

    ChallengeHandler();
    ChallengeHandler(const ChallengeHandler&) = delete;
    ChallengeHandler& operator=(const ChallengeHandler&) = delete;
    ~ChallengeHandler();
    // The instance, which is made now if there is none.
    static ChallengeHandler& EnsureInstance();

    // --- At the start of a race
    void SetUI(Ref<ChallengeUI> challengeUI) { this->challengeUI = challengeUI; }
    void SetGameCore(Ref<GameCore> gameCore) { this->gameCore = gameCore; }
    void NoChallenge();
    void SelectChallenge(int id);

    // --- From the card table, for the armed challenge
    void CardMatched(const Card& card);
    void RaceStarted();
    bool RaceFinished();
    void CardMissed();
    void WrongCardSelected();
    void AllCardsRemoved();
    void SetCurrentStreakNum(int streakNum);
    void CardRewound();
    void DrawCard();
    void GotBronceMedal();

    // --- From the armed challenge
    void UpdateUI();
    void StartTimer(DateTime startTime);
    void ChallengeFinished();
    void ChallengeFailed();

    // --- Queries
    bool IsChallengeFinished(int id) const;
    int GetTrophyQuantity() const;
    // How many bonus levels that many trophies open; -1 stands for the player's total.
    int GetMaxUnlockedModuleID(int trophyQuantity) const;
    int GetRequiredTrophysForID(int id) const;  // bonus levels 1 to 36
    int GetRewardAmount(int id) const;          // 0 for a level without a challenge
    Challenge& GetChallenge(int id) const;      // throws for a level without one
    int GetAmountOfFinishedChallenges() const;

    // --- Debugging; neither saves
    void ResetAllChallenges();
    void CompleteAllChallenges();

private:
    Ref<ChallengeUI> challengeUI;
    int currentChallangeID = 0;
    Ref<GameCore> gameCore;
    std::vector<int> requiredTrophys;
    std::map<int, ChallengeData> challenges;
};
