// The funnel through which every move passes, the rewind, and the moves that the player buys.
#include <algorithm>

#include "cardtable/Card.h"
#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"
#include "challenges/Challenge.h"
#include "challenges/ChallengeHandler.h"
#include "gamescreen/GameUI.h"
#include "profile/UserData.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/sound/SoundManager.h"

namespace {

void CountDown(int& counter) {
    counter = std::max(counter - 1, 0);
}

}  // namespace

// Callers change the piles first and then report the move here, because the highlight, the medals
// and the test for a cleared board all look at the table as the move left it.
void GameCore::SaveMoveInHistory(Move move, Card* card) {
    // Any move but a draw breaks the row of dry draws.
    if (move != Move::Draw) noMatchCounter = 0;
    if (moveHistory.empty()) {
        UserData::UserHasToUseRetryToContinue(levelID);
    } else if (moveHistory.back() == Move::PowerupSelected) {
        // A power-up that has been played on is spent for good.
        moveHistory.back() = Move::NotRewindable;
    }
    moveHistory.push_back(move);
    if (RewindPossible()) {
        gameUI->ShowRewindButton();
    } else {
        gameUI->HideRewindButton();
    }

    switch (move) {
        case Move::Draw: EndStreak(); break;
        case Move::PowerupSelected: IncreaseStreak(nullptr); break;
        case Move::Match: IncreaseStreak(card); break;
        case Move::NotRewindable: break;  // special cards and the sprint lengthen the streak themselves
    }

    // The highlight is renewed before the turns are counted down, so the 6 that CreatePowerUpCard
    // sets still reads 6 during its own move.
    HideHighlight();
    ShowMatchingHighlight();
    CountDown(highlightCardsTurns);
    CountDown(tutorialArrowTurns);
    UpdateMedals();
    // Last, so that the streak and medals already include the move that cleared the board.
    if (board.empty()) EndGame();
}

void GameCore::SaveSprintMove() {
    SaveMoveInHistory(Move::NotRewindable);
}

// --- Rewind

bool GameCore::RewindPossible() const {
    // Only the newest move is looked at, so a NotRewindable one also bars the way to everything
    // before it.
    return !moveHistory.empty() && moveHistory.back() != Move::NotRewindable;
}

void GameCore::RewindLastMove(bool isFree) {
    if (!RewindPossible() || levelHasEnded) return;
    gameUI->HideTutorial();
    if (!isFree) RemoveCoins(std::max(gameUI->GetRewindPrice(), 0));

    // Refers to the card itself and not to its slot in the pile, so it stays usable after the
    // helpers erase that slot.
    Card& card = wastePile.back();
    if (moveHistory.back() == Move::Draw) {
        AddCardFromWasteToStock(card);
        // Stops at zero because a match may have reset the count since: after a dry draw and a
        // match, rewinding both leaves it at 0.
        CountDown(noMatchCounter);
        HideGameOver();
    } else if (moveHistory.back() == Move::Match) {
        DecreaseStreak();
        // A board holds one doubler at most, so the mark is that card's, and goes back with it.
        if (card.cardType == CardType::Type::StreakDoubler) streakDoublerActive = false;
        MoveCardFromWasteToBoard(card);
    } else {
        DecreaseStreak();
        MoveCardFromWasteToPowerups(card);
        gameUI->wildcardButton->SetButtonInteractable(true);
    }
    moveHistory.pop_back();
    if (!RewindPossible()) gameUI->HideRewindButton();

    UpdateMedals();
    HideHighlight();
    if (highlightCardsTurns > 0) {
        ShowMatchingHighlight();
        // Gives back the turn that the rewound move used up, so 6 that fell to 5 is 6 again. A
        // count that has already run out stays at zero.
        ++highlightCardsTurns;
    }
    TriggerHaptic(HapticKind::LightImpact);
}

void GameCore::AddCardFromWasteToStock(Card& card) {
    card.MoveToStock();
    stock.emplace_back(card);
    std::erase(wastePile, &card);
    FollowStock(1);
}

void GameCore::MoveCardFromWasteToBoard(Card& card) {
    card.MoveBackToBoard();
    board.emplace_back(card);
    std::erase(wastePile, &card);
}

void GameCore::MoveCardFromWasteToPowerups(Card& card) {
    card.ShowPowerUpRewindAnimation();
    // The card's value tells which supply it came from, and one is returned there: the wild cards,
    // or the horseshoes of that value.
    if (card.value == ranks::kWild) {
        UserData::AddWildCards(1);
        gameUI->wildcardButton->UpdateButtonText();
    } else {
        UserData::AddHorseShoe(card.value);
    }
    gameUI->UpdatePowerups();
    std::erase(wastePile, &card);
    // The card leaves the pile at once, but its object stays for a second so that the rewind
    // animation can be seen.
    card.object().Destroy(1);
}

// --- Bought moves

void GameCore::AddExtraCards(int amount) {
    constexpr float kArrivalSeconds = 0.8f;
    SoundManager::instance->PlaySound(SoundManager::snd_refill);
    DisableInputs();
    HideGameOver();
    levelBuilder->AddCardsToStock(stock, board, amount);
    // Recorded once the cards are in the stock. The purchase cannot be taken back, nor can the
    // moves before it.
    SaveMoveInHistory(Move::NotRewindable);
    FollowStock(kArrivalSeconds);
    // Taps come back after the same 0.8 seconds for which the stock counter follows the cards.
    StartSequence(EnableInputsWithDelay(kArrivalSeconds));
    TriggerHaptic(HapticKind::LightImpact);
}

void GameCore::CreatePowerUpCard(int value) {
    if (gameUI->isPowerupTutorial) highlightCardsTurns = kHintTurns;
    const Card& card = levelBuilder->AddPowerUpCardToWastePile(wastePile, value);
    const Challenge* challenge = ChallengeHandler::instance->currentChallenge;
    // There may be no challenge at all. One that uses silvers is told of this card, whereas
    // CreateWildCard makes no such report.
    if (challenge && challenge->usesSilvers) ChallengeHandler::instance->CardMatched(card);
    SaveMoveInHistory(Move::PowerupSelected);
    TriggerHaptic(HapticKind::LightImpact);
}

void GameCore::CreateWildCard() {
    levelBuilder->AddPowerUpCardToWastePile(wastePile, ranks::kWild);
    SaveMoveInHistory(Move::PowerupSelected);
    TriggerHaptic(HapticKind::MediumImpact);
}
