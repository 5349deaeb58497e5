// The special cards of the board.
#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"
#include "cardtable/powerups/SprintPowerupButton.h"
#include "engine/base/Random.h"
#include "gamescreen/GameUI.h"
#include "profile/Achievements.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// A button shows its new item when the flying picture of it has arrived.
constexpr float kItemFlightSeconds = 2;

void Pulse() {
    TriggerHaptic(HapticKind::MediumImpact);
}

}  // namespace

// Changes the type alone. BuildLevel calls it before DealCards, which then initialises the card,
// and the board must not be empty.
void GameCore::CreateRandomSpecialCard() {
    Random::Pick(board)->cardType = CardType::Type::FreeHorseshoe;
}

// Each handler takes care of its own removal, streak and history entry, so a new type needs a case
// here and all three steps in its handler.
void GameCore::HandleSpecialBoardCard(Card& card) {
    using enum CardType::Type;
    switch (card.cardType) {
        case Bomb: return HandleSpecialCardBomb(card);
        case Coins: return HandleSpecialCardCoins(card);
        case ExtraCards: return HandleSpecialCardExtraCards(card);
        case FreeWildCard: return HandleSpecialCardFreeWildCard(card);
        case FreeHorseshoe: return HandleSpecialCardFreeHorseshoe(card);
        case Reveal: return HandleSpecialCardReveal(card);
        case Shake: return HandleSpecialCardShake(card);
        case StreakDoubler: return HandleSpecialCardStreakDoubler(card);
        case Sprint: return HandleSpecialCardSprint(card);
        default: Log::Warning("Invalid card type");
    }
}

// Passing the card on lets the challenge count it, so a special card lengthens the streak like a
// match.
void GameCore::BeginSpecialCard(Card& card) {
    SoundManager::instance->PlaySound(SoundManager::snd_powerup);
    IncreaseStreak(&card);
}

// Rewards, revealed cards and added stock cannot be taken back, so the move is recorded as one
// that rewind must stop at.
void GameCore::FinishSpecialCard() {
    SaveMoveInHistory(Move::NotRewindable);
    Pulse();
}

void GameCore::RemoveSpecialCard(Card& card) {
    card.ShowVanishAnimation();
    RemoveCardFromGame(card);
}

void GameCore::RemoveSpecialPowerup(Card& card) {
    card.ShowFadeAwayAnimation();
    RemoveCardFromGame(card);
}

// Has its own sound, so it raises the streak directly instead of going through BeginSpecialCard.
void GameCore::HandleSpecialCardBomb(Card& card) {
    SoundManager::instance->PlaySound(SoundManager::snd_bomb);
    IncreaseStreak(&card);
    // The cards hit are taken away while the bomb itself is still on the board; only then does it
    // vanish.
    card.BombRemoveChildren();
    RemoveSpecialCard(card);
    FinishSpecialCard();
}

// Unlike the other cards ended by FinishSpecialCard, this one has to match the waste top, unless a
// sprint is taking it.
void GameCore::HandleSpecialCardCoins(Card& card) {
    const bool takenBySprint = card.sprintEffect->activeSelf();
    if (!takenBySprint && !DoesCardMatchesWastePileTop(card)) {
        // A refused card leaves streak, coins and history untouched, as this returns before
        // BeginSpecialCard.
        card.ShowWrongCardAnimation();
        return;
    }
    BeginSpecialCard(card);
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    // Taken by a sprint, the card leaves the game. Played by hand, it lands on the waste pile and
    // its value is the next one to match.
    if (takenBySprint) {
        card.SprintRemove(0);
        RemoveCardFromGame(card);
    } else {
        MoveCardFromBoardToWaste(card);
    }
    AddCoins(CoinAmounts::rewardForGoldCard, 0);
    gameUI->ShowGetCoinsLabel(CoinAmounts::rewardForGoldCard, OnOverlay(card.object().position()));
    FinishSpecialCard();
    UserData::CoinCardCollected(levelID);
    ReportAchievement(AchievementIDs::COLLECT_COIN_REWARD);
    // Saved last, so that the coins and the collected card go into the same save.
    UserData::SavePlayerProgress();
}

void GameCore::HandleSpecialCardExtraCards(Card& card) {
    BeginSpecialCard(card);
    SoundManager::instance->PlaySound(SoundManager::snd_refill);
    RemoveSpecialCard(card);
    // Cancels the end-of-stock panel, whether it is pending or shown. The test must come before
    // the new cards are added, or the stock would no longer be empty.
    if (stock.empty()) HideGameOver();
    levelBuilder->AddCardsToStock(stock, board, kExtraCards);
    FollowStock(0.5f);
    FinishSpecialCard();
}

void GameCore::HandleSpecialCardFreeWildCard(Card& card) {
    BeginSpecialCard(card);
    RemoveSpecialPowerup(card);
    // The item is the player's at once. Just the button's text waits for the flying picture, so an
    // early end of the level costs nothing.
    UserData::AddWildCards(1);
    gameUI->ShowGetGoldenHorseshoe(1, OnOverlay(card.object().position()));
    FinishSpecialCard();
    UserData::WildCardCollected(levelID);
    StartSequence(UpdateWildcardWithDelay(kItemFlightSeconds));
}

void GameCore::HandleSpecialCardFreeHorseshoe(Card& card) {
    BeginSpecialCard(card);
    RemoveSpecialPowerup(card);
    // Read after the removal, which works because the object is destroyed a second later. Both
    // branches below use it.
    const Vec3 position = OnOverlay(card.object().position());
    // The player can hold only one of each value, and may have come by this one since the deal.
    if (UserData::GetNumberOfHorseShoes(card.specialCardFreeHorseShoeValue) > 0) {
        // A duplicate is turned into coins at the current price of the first silver horseshoe use.
        const int price = CoinAmounts::CurrentPrice(CoinAmounts::silverHS1stUse);
        AddCoins(price, 0);
        UserData::SavePlayerProgress();
        gameUI->ShowGetCoinsLabel(price, position);
    } else {
        gameUI->ShowGetSilverHorseshoe(1, position);
        UserData::AddHorseShoe(card.specialCardFreeHorseShoeValue);
        StartSequence(UpdatePowerupsWithDelay(kItemFlightSeconds));
    }
    FinishSpecialCard();
}

void GameCore::HandleSpecialCardReveal(Card& card) {
    BeginSpecialCard(card);
    RemoveSpecialCard(card);
    // The revealing card has already left the board, so the loop turns the remaining cards and not
    // the one that is vanishing.
    for (Card& other : board) other.FlipFaceUp();
    FinishSpecialCard();
}

void GameCore::HandleSpecialCardShake(Card& card) {
    BeginSpecialCard(card);
    RemoveSpecialCard(card);
    // Set before the move is recorded, so that hints following this move already count as switched
    // on.
    highlightCardsTurns = kHintTurns;
    FinishSpecialCard();
}

// Played like any other card, so the move can be rewound.
void GameCore::HandleSpecialCardStreakDoubler(Card& card) {
    SoundManager::instance->PlaySound(SoundManager::snd_powerup);
    SoundManager::instance->PlaySound(SoundManager::snd_card_solve);
    if (DoesCardMatchesWastePileTop(card)) {
        MoveCardFromBoardToWaste(card);
        // Stays set until PayStreak uses it up, so it doubles the next streak that is paid.
        streakDoublerActive = true;
        // Recorded as a match with its card, not through FinishSpecialCard, which would block the
        // rewind.
        SaveMoveInHistory(Move::Match, &card);
    } else {
        card.ShowWrongCardAnimation();
    }
    Pulse();
}

void GameCore::HandleSpecialCardSprint(Card& card) {
    BeginSpecialCard(card);
    RemoveSpecialPowerup(card);
    UserData::AddSprints(1);
    FinishSpecialCard();
    // The card's object has about a second left at this point, so its position can still be read
    // for the picture's starting point.
    gameUI->ShowGetSprint(1, OnOverlay(card.object().position()));
    UserData::SprintCardCollected(levelID);
    StartSequence(UpdateSprintWithDelay(kItemFlightSeconds));
}

// Run as a sequence of its own, so the player can go on while the old number stays on the button.
Sequence GameCore::UpdateWildcardWithDelay(float delay) {
    co_await Seconds(delay);
    gameUI->wildcardButton->UpdateButtonText();
}

Sequence GameCore::UpdatePowerupsWithDelay(float delay) {
    co_await Seconds(delay);
    gameUI->UpdatePowerups();
}

Sequence GameCore::UpdateSprintWithDelay(float delay) {
    co_await Seconds(delay);
    gameUI->sprintButton->UpdateButtonText();
}
