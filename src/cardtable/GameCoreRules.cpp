// What a tap on a card does: matching, drawing, and the help after a run of useless draws.
#include <algorithm>
#include <array>

#include "cardtable/Card.h"
#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"
#include "challenges/ChallengeHandler.h"
#include "gamescreen/GameUI.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/sound/SoundManager.h"

using Keys = PlayerPrefsKeys;
using enum CardType::Type;

namespace {

// The first track and the sixth.
constexpr std::array modulesWithSmallCrowd{1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  11,  12,
                                           13, 14, 15, 16,  17,  18,  91,  92,  93,  94,  95,  96,
                                           97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108};

// Compares with ==, so a pile is searched for one particular card by its address, while a list of
// numbers is searched by value.
template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The pile that holds the card decides what a tap means. A card in neither board nor stock, such
// as one on the waste pile, is ignored.
void GameCore::CardSelected(Card& card) {
    if (Holds(board, &card)) {
        if (card.cardType == Standard) {
            HandleStandardBoardCard(card);
        } else {
            HandleSpecialBoardCard(card);
        }
    } else if (Holds(stock, &card)) {
        // While a tutorial step asks for a match, drawing would spoil the lesson, so the stock
        // does not react.
        const bool tutorialWantsAMatch = (isTutorial && tutorialStep == 1) || gameUI->isPowerupTutorial;
        if (!tutorialWantsAMatch) DrawCard();
    }
}

// --- Matching

bool GameCore::DoesCardMatchesWastePileTop(const Card& card) const {
    // Without a waste card the top of the stock is compared instead. If that is empty too, nothing
    // matches, and the test before back() keeps the access valid.
    if (wastePile.empty()) return !stock.empty() && ranks::Fit(card.value, stock.back()->value);
    return wastePile.back()->cardType == StockWildCard || ranks::Fit(card.value, wastePile.back()->value);
}

// Stricter than the match alone: covered cards and types not played by rank are left out, so hints
// and missed matches count real moves.
bool GameCore::IsPlayable(const Card& card) const {
    return IsPlayedByRank(card.cardType) && card.isOnTop && DoesCardMatchesWastePileTop(card);
}

bool GameCore::DoesWastePileTopCardMatchesABoardCard() const {
    return std::ranges::any_of(board, [this](const Card& card) { return IsPlayable(card); });
}

void GameCore::HandleStandardBoardCard(Card& card) {
    if (DoesCardMatchesWastePileTop(card)) {
        gameUI->HideCardArrows();
        gameUI->HideTutorial();
        MoveCardFromBoardToWaste(card);
        gameUI->CardMatched();
        // Recorded after the card has changed piles, as the drawn card is in DrawCard.
        SaveMoveInHistory(Move::Match, &card);
        return;
    }
    SoundManager::instance->PlaySound(SoundManager::snd_card_error);
    card.ShowWrongCardAnimation();
    ChallengeHandler::instance->WrongCardSelected();
    // The explanation of a wrong card is given once. The stored setting keeps it from returning in
    // later races.
    if (Settings::GetInt(Keys::TutorialWrongCardDone) != 0) return;
    gameUI->ShowTutorialWrongCard();
    Settings::SetInt(Keys::TutorialWrongCardDone, 1);
    gameUI->TrackTutorialCompleted();
}

// Moves the card but records nothing. The handlers that call it save the move themselves, as a
// match or as one that cannot be rewound.
void GameCore::MoveCardFromBoardToWaste(Card& card) {
    card.MoveToWastePile();
    wastePile.emplace_back(card);
    std::erase(board, &card);
    gameUI->wildcardButton->SetButtonInteractable(true);
}

void GameCore::RemoveCardFromGame(Card& card) {
    std::erase(board, &card);
    card.RemoveFromTable();
    // Though faded or flying off, it would go on taking the taps meant for the cards that it has uncovered.
    card.tapArea->SetActive(false);
    // The delay of one second leaves time for the fade and lets the special card handlers still
    // read the card's position after this call.
    card.object().Destroy(1);
}

// --- Drawing

void GameCore::DrawCard() {
    gameUI->HideTutorial();
    AddCardFromStockToWaste(stock.back());
    SaveMoveInHistory(Move::Draw);
    ChallengeHandler::instance->DrawCard();
    NoMatchesInARow();
}

void GameCore::AddCardFromStockToWaste(Card& card) {
    SoundManager::instance->PlaySound(SoundManager::snd_deal);
    gameUI->wildcardButton->SetButtonInteractable(true);
    // Must come before the card moves, because it judges the old waste top against the board and
    // looks at the drawn card while that is still on the stock.
    CheckMissedMatch();
    card.MoveToWastePile();
    wastePile.emplace_back(card);
    std::erase(stock, &card);
    FollowStock(1);
    if (card.cardType == StockWildCard) {
        After(0.5f, Bind(&card, [this, &card] {
                  SoundManager::instance->PlaySound(SoundManager::snd_powerup);
                  ShowBlur(card);
                  TriggerHaptic(HapticKind::MediumImpact);
              }));
    }
    if (stock.empty()) StockIsEmpty();
}

void GameCore::CheckMissedMatch() {
    if (!DoesWastePileTopCardMatchesABoardCard()) {
        // A draw counts as useless when the old waste top had no match and the card being drawn
        // will not fit the board's top cards either.
        if (!stock.empty() && !Holds(LevelBuilder::TopBoardcardsMatchPosibilities(board), stock.back()->value))
            ++noMatchCounter;
        return;
    }
    if (rewindAvailable && Settings::GetInt(Keys::TutorialRewindDone) == 0) {
        gameUI->TrackTutorialCompleted();
        gameUI->ShowTutorialRewind();
    }
    for (Card& card : board) {
        if (IsPlayable(card)) card.ShowMissedAnimation();
    }
    ChallengeHandler::instance->CardMissed();
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_card_missed, 0.2f);
    // After a paying streak the crowd is busy cheering.
    if (streakNum < kPayingStreak) {
        SoundManager::instance->PlaySoundWithDelay(
            IsTrackWithSmallCrowd() ? SoundManager::snd_crowd_bad_small : SoundManager::snd_crowd_bad_large, 0.5f);
    }
    // A missed match means the player could have moved, so the run of useless draws starts over.
    noMatchCounter = 0;
    TriggerHaptic(HapticKind::Warning);
}

bool GameCore::IsTrackWithSmallCrowd() const {
    return Holds(modulesWithSmallCrowd, levelID);
}

void GameCore::StockIsEmpty() {
    // Stopping the old timer first keeps a repeated call from bringing up the panel twice.
    ShowGameOverWithDelay.Stop();
    ShowGameOverWithDelay = After(0.5f, [this] { gameUI->ShowGameOverInterface(); });
}

void GameCore::HideGameOver() {
    ShowGameOverWithDelay.Stop();
    gameUI->HideGameOverInterface();
}

// --- Help after dry draws

void GameCore::NoMatchesInARow() {
    // Help is prepared one draw ahead. With a limit of 3 it starts at a count of 2, so the next
    // card drawn is the helpful one.
    if (noMatchCounter < helpPlayerAfterNoMatchCount - 1 || stock.empty()) return;
    const std::vector<int> fitting = LevelBuilder::TopBoardcardsMatchPosibilities(board);
    const auto helpful = std::ranges::find_if(stock, [&](const Card& card) { return Holds(fitting, card.value); });
    if (helpful == stock.end()) {
        MakeStockWildCard();
        return;
    }
    Card& deep = *helpful;
    Card& top = stock.back();
    // The deep card is overwritten first, so its face is saved before that. With 5 deep and 9 on
    // top, the top becomes 5 and the deep card 9. The cards themselves stay where they are.
    const int value = deep.value, suit = deep.suit;
    deep.Init(top.value, top.suit, false, 0);
    top.Init(value, suit, false, 0);
    noMatchCounter = 0;
}

void GameCore::MakeStockWildCard() {
    // Once the limit is reached nothing changes, and noMatchCounter stays high, so a later draw
    // looks for a fitting card again.
    if (stockWildCardsCounter >= stockWildCardsMax) return;
    stock.back()->cardType = StockWildCard;
    stock.back()->Setup();
    noMatchCounter = 0;
    // After the last permitted wild card the maximum drops to zero, so the check above refuses
    // more: with a maximum of 2, the second card leaves 2 >= 0.
    if (++stockWildCardsCounter == stockWildCardsMax) stockWildCardsMax = 0;
}
