/*
 * Owns one challenge per level and links the running race to the selected one. Race events come in
 * through the forwarding methods, the challenge judges them, and its verdict returns through
 * ChallengeFinished or ChallengeFailed, which update the UI and, for a win, the profile. With no
 * challenge selected the events do nothing, and without a UI the rest still works. Trophies are
 * not stored here but summed from the finished challenges whenever they are asked for.
 */
#include "challenges/ChallengeHandler.h"

#include <algorithm>

#include "cardtable/GameCore.h"
#include "challenges/Challenge.h"
#include "challenges/ChallengeTable.h"
#include "challenges/ChallengeUI.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/ProgressText.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"

// The thresholds must stay in rising order, because GetMaxUnlockedModuleID runs a binary search on
// them.
ChallengeHandler::ChallengeHandler()
    : requiredTrophys{10,   20,   30,   40,   60,   90,   120,  150,  180,  220,  260,  300,
                      360,  420,  480,  560,  640,  720,  820,  920,  1020, 1140, 1260, 1380,
                      1480, 1580, 1680, 1820, 1960, 2100, 2220, 2340, 2460, 2580, 2700, 2820} {
    for (int id = 1; id <= LevelSelection::levelAmount; ++id) challenges.emplace(id, MakeChallengeRow(id));
    instance = this;
}

ChallengeHandler::~ChallengeHandler() {
    // A handler that has already been replaced must not clear the pointer to its successor.
    if (instance == this) instance = nullptr;
}

ChallengeHandler& ChallengeHandler::EnsureInstance() {
    static std::unique_ptr<ChallengeHandler> owned;
    // The new handler registers itself before the assignment destroys the one owned earlier, which
    // is why the destructor compares the pointers first.
    if (!instance) owned = std::make_unique<ChallengeHandler>();
    return *instance;
}

void ChallengeHandler::NoChallenge() {
    currentChallenge = nullptr;
    if (challengeUI) challengeUI->Hide();
}

void ChallengeHandler::SelectChallenge(int id) {
    // An id without a row throws here, before the current challenge is changed.
    currentChallenge = &GetChallenge(id);
    currentChallangeID = id;
    // Needed before the first event, as the challenge reports through this pointer without
    // checking it.
    currentChallenge->challengeHandler = this;
    currentChallenge->Init(IsChallengeFinished(GameCore::levelID));
    if (challengeUI) challengeUI->Show(*currentChallenge);
}

void ChallengeHandler::CardMatched(const Card& card) {
    if (currentChallenge) currentChallenge->CardMatched(card);
}

void ChallengeHandler::RaceStarted() {
    if (currentChallenge) currentChallenge->RaceStarted();
}

void ChallengeHandler::CardMissed() {
    if (currentChallenge) currentChallenge->CardMissed();
}

void ChallengeHandler::WrongCardSelected() {
    if (currentChallenge) currentChallenge->WrongCardSelected();
}

void ChallengeHandler::AllCardsRemoved() {
    if (currentChallenge) currentChallenge->AllCardsRemoved();
}

void ChallengeHandler::SetCurrentStreakNum(int streakNum) {
    if (currentChallenge) currentChallenge->SetCurrentStreakNum(streakNum);
}

void ChallengeHandler::CardRewound() {
    if (currentChallenge) currentChallenge->CardRewound();
}

void ChallengeHandler::DrawCard() {
    if (currentChallenge) currentChallenge->DrawCard();
}

void ChallengeHandler::GotBronceMedal() {
    if (currentChallenge) currentChallenge->GotBronceMedal();
}

bool ChallengeHandler::RaceFinished() {
    return currentChallenge && currentChallenge->RaceFinished();
}

void ChallengeHandler::UpdateUI() {
    if (challengeUI) challengeUI->UpdateUI();
}

void ChallengeHandler::StartTimer(DateTime startTime) {
    if (challengeUI) challengeUI->StartTimer(startTime);
}

void ChallengeHandler::ChallengeFinished() {
    // A challenge the profile already lists as finished is not celebrated or logged again. The
    // check has to come before the profile is updated below.
    if (IsChallengeFinished(currentChallangeID)) return;
    if (challengeUI) challengeUI->ChallengeFinished();
    UserData::ChallengeFinished(currentChallangeID);
    LevelSelection::showChallengeCompletedAnimation = GameCore::levelID;
    if (gameCore) gameCore->ChallengeCompleted();
    FirebaseEventCreator::LogEvent(
        "challenge_completed",
        FirebaseEventCreator::Parameter{"level", std::to_string(Settings::GetInt(PlayerPrefsKeys::LastPlayedLevel))});
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::CHALLENGES_COMPLETED);
}

// Nothing is saved on a failure, so the challenge can be tried again in the next race.
void ChallengeHandler::ChallengeFailed() {
    if (challengeUI) challengeUI->ChallengeFailed();
}

bool ChallengeHandler::IsChallengeFinished(int id) const {
    return UserData::IsChallengeFinished(id);
}

int ChallengeHandler::GetTrophyQuantity() const {
    int trophies = 0;
    for (const auto& [id, row] : challenges) {
        if (IsChallengeFinished(id)) trophies += row.reward;
    }
    return trophies;
}

// Counts the thresholds reached, where -1 stands for the player's own trophies. With 35 trophies
// the first threshold above is 40 at index 3, so the result is 3; exactly 30 also gives 3, and
// fewer than 10 gives 0.
int ChallengeHandler::GetMaxUnlockedModuleID(int trophyQuantity) const {
    const int trophies = trophyQuantity == -1 ? GetTrophyQuantity() : trophyQuantity;
    return int(std::ranges::upper_bound(requiredTrophys, trophies) - requiredTrophys.begin());
}

int ChallengeHandler::GetRequiredTrophysForID(int id) const {
    // Ids start at 1, so id 1 needs 10 trophies and id 4 needs 40. An id outside the table throws.
    return requiredTrophys.at(id - 1);
}

int ChallengeHandler::GetRewardAmount(int id) const {
    const auto row = challenges.find(id);
    // An unknown id is worth 0 here, whereas GetChallenge throws for it.
    return row == challenges.end() ? 0 : row->second.reward;
}

Challenge& ChallengeHandler::GetChallenge(int id) const {
    return *challenges.at(id).challenge;
}

int ChallengeHandler::GetAmountOfFinishedChallenges() const {
    return int(std::ranges::count_if(challenges, [this](const auto& row) { return IsChallengeFinished(row.first); }));
}

void ChallengeHandler::ResetAllChallenges() {
    // Clears the older per-challenge settings as well as the profile's own record.
    for (const auto& [id, row] : challenges) Settings::SetInt(ProgressText::OlderChallengeKey(id), 0);
    UserData::DebugResetChallenges();
}

void ChallengeHandler::CompleteAllChallenges() {
    UserData::DebugCompleteChallenges();
}
