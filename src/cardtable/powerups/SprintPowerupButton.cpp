/*
 * Plays up to five uncovered cards for the player, one every 0.4 seconds, after a held sprint or
 * coins have paid for it. The press handler takes the payment and starts a sequence, which blocks
 * touches, picks its targets from the board and plays them through GameCore. The static
 * sprintAnimationActive is set for the whole run and turns away further presses.
 */
#include "cardtable/powerups/SprintPowerupButton.h"

#include <algorithm>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "engine/settings/Settings.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/PowerupUse.h"
#include "gamescreen/RewardAnimation.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr int kMostCards = 5;
constexpr float kSecondsPerCard = 0.4f;

}  // namespace

int SprintPowerupButton::GetPrice() const {
    return CoinAmounts::sprint.at(PowerupUse::PriceBand());
}

int SprintPowerupButton::HeldCount() const {
    return Settings::GetInt(PlayerPrefsKeys::SprintAmount);
}

void SprintPowerupButton::UseHeldItem() {
    UserData::RemoveSprints(1);
}

void SprintPowerupButton::ButtonPresssed() {
    // The challenge popup takes the touch blocker down, so the button can be reached while a sprint still runs.
    if (sprintAnimationActive) return;
    PlayButtonSound();
    rewardAnimation->StopAnimation();
    const bool paid = Pay();
    // The tutorial goes away even when the payment fails and the coin shop has opened.
    gameUI->HideTutorial();
    if (!paid) return;
    PowerupUse::LogForLevel("sprints");
    StartSequence(SprintRoutine());
}

Sequence SprintPowerupButton::SprintRoutine() {
    sprintAnimationActive = true;
    gameUI->ActivateTouchBlocker();
    PlayButtonSound();
    UpdateButtonText();

    std::vector<Ref<Card>> targets;
    for (int removed = 0; removed < kMostCards; ++removed) {
        // The board is searched again only when the last batch is used up. With two cards
        // uncovered, both go first, and the third pass finds what they have laid open.
        if (targets.empty()) targets = GetTopCards(gameCore->board);
        // A board with no uncovered card left ends the sprint early.
        if (targets.empty()) break;
        const Ref<Card> card = targets.front();
        targets.erase(targets.begin());

        SoundManager::instance->PlaySound(removed % 2 == 0 ? SoundManager::snd_sprint_1 : SoundManager::snd_sprint_2);
        card->sprintEffect->SetActive(true);
        co_await Seconds(kSecondsPerCard);
        Play(card);
    }
    sprintAnimationActive = false;
    gameUI->RemoveTouchBlocker();
}

void SprintPowerupButton::Play(Card& card) {
    if (card.cardType == CardType::Type::Standard) {
        card.SprintRemove(0);
        gameCore->RemoveCardFromGame(card);
        gameCore->IncreaseStreak(&card);
    } else {
        gameCore->HandleSpecialBoardCard(card);
    }
    // Saved after each card, not once per sprint, so one sprint can save up to five moves.
    gameCore->SaveSprintMove();
}

std::vector<Ref<Card>> SprintPowerupButton::GetTopCards(const std::vector<Ref<Card>>& board) {
    std::vector<Ref<Card>> cards;
    std::ranges::copy_if(board, std::back_inserter(cards),
                         [](const Card& card) { return card.isOnTop && card.cardType == CardType::Type::Standard; });
    if (!cards.empty()) return cards;
    // Special cards come one at a time, so the board is searched again after each and standard
    // cards it has uncovered take precedence.
    const auto special = std::ranges::find_if(board, [](const Card& card) { return card.isOnTop; });
    if (special != board.end()) cards.push_back(*special);
    return cards;
}

void SprintPowerupButton::ShowTutorialReward() {
    rewardAnimation->startPosition = object();
    rewardAnimation->AnimateReward("+1");
}
