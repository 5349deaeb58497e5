// From an empty table to the start of the race: building, dealing and the chain of opening animations.
#include <algorithm>
#include <array>
#include <limits>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "cardtable/LevelConfiguration.h"
#include "cardtable/LevelLayouts.h"
#include "cardtable/editor/LevelEditor.h"
#include "challenges/ChallengeHandler.h"
#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "gamescreen/GameUI.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr std::array kTurnSounds{SoundManager::snd_card_show1, SoundManager::snd_card_show2,
                                 SoundManager::snd_card_show3, SoundManager::snd_card_show4};
// A turn count that the race is not meant to use up. ShowMatchingHighlight just asks whether it is
// above zero.
constexpr int kHintsThroughout = 1000;

}  // namespace

// Prepares the table and returns. The rest of the opening runs through the counters below, from
// CardReady by way of CardInAnimationDone and CardStackAnimationDone to FinishOpening.
Sequence GameCore::BuildLevel() {
    co_await NextFrame();
    Object& layout = ChooseLayout().Instantiate(Scene::root());
    levelBuilder->Build(layout, stock, wastePile, board, isTutorial);
    levelConfiguration = layout.Get<LevelConfiguration>();
    // The order stock, waste pile, board is the order in which DealCards hands out values, and
    // ShowStockAnimation relies on the stock coming first.
    for (const auto* pile : {&stock, &wastePile, &board}) allCards.insert(allCards.end(), pile->begin(), pile->end());

    ShuffleCards();
    // LevelCompleted counts this down. At zero or below a new random countdown is drawn and one
    // board card becomes special. This comes before DealCards so that the type is set when the
    // card is initialised.
    if (Settings::GetInt(PlayerPrefsKeys::LevelsUntilSpecialCard) <= 0) {
        Settings::SetInt(PlayerPrefsKeys::LevelsUntilSpecialCard, Random::Range(1, 5));
        CreateRandomSpecialCard();
    }
    DealCards();

    // Needs both levelConfiguration and the filled board, since the medal follows from the cards
    // left and the level's goals.
    UpdateMedals();
    HideGameOver();
    gameUI->HideRewindButton();
    gameUI->UpdateCoins();
    gameUI->UpdateStockCardCount(int(stock.size()));
    gameUI->UpdatePowerups();
    UserData::StartLevel(levelID);
    if (!LevelEditor::IsActive()) SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_wind, 0.5f);
    if (isTutorial) StartSequence(ShowFirstHint());
}

// Falls back step by step: a level without a layout takes the first one, and a level chosen in the
// editor takes the layout of that name, or its own if no layout has it.
LevelLayout GameCore::ChooseLayout() const {
    LevelLayout own = levelLayouts->ForLevel(levelID);
    if (!own) return levelLayouts->layouts.at(0);
    if (!LevelEditor::levelSelected) return own;

    const std::string& name = LevelEditor::debugSelectedLevel;
    const auto& list = engine::Contains(name, "Bonus") ? levelLayouts->bonusLayouts : levelLayouts->layouts;
    // Empty entries may stand in the list, so a layout is tested before its name is read.
    const auto named =
        std::ranges::find_if(list, [&](const LevelLayout& layout) { return layout && layout->name == name; });
    return named == list.end() ? own : *named;
}

// No card is swapped with itself, so every one of them moves.
void GameCore::ShuffleCards() {
    // The upper end of the range is left out, so j is below i. From A B C, i = 2 with j = 0 gives
    // C B A, then i = 1 with j = 0 gives B C A, and no card is where it began.
    for (int i = int(cardValues.size()) - 1; i >= 1; --i) {
        const int j = Random::Range(0, i);
        std::swap(cardValues.at(i), cardValues.at(j));
        // The same swap is made in both lists, so a value keeps its suit. This needs at least as
        // many suits as values.
        std::swap(cardSuits.at(i), cardSuits.at(j));
    }
}

void GameCore::DealCards() {
    // Starts from lowest(), as min() of a float is a tiny positive number and would win over a
    // board lying wholly below zero.
    float highestCardY = std::numeric_limits<float>::lowest();
    for (const Card& card : board) highestCardY = std::max(highestCardY, card.object().position().y);

    // Two counters, because suits advance with each card while values are held back for cards with
    // a fixed tutorial value.
    std::size_t nextValue = 0, nextSuit = 0;
    for (const Ref<Card>& card : allCards) {
        // The values run out, and start again, only on a tutorial layout with too few fixed cards.
        const int value = cardValues.at(nextValue % cardValues.size());
        card->Init(value, cardSuits.at(nextSuit++), std::ranges::find(board, card) != board.end(), highestCardY);
        // In a tutorial with tutorialValue 0, 5, 0 the three cards are offered values 0, 1 and 1
        // of the list: the fixed card does not use one up.
        if (!isTutorial || card->tutorialValue == 0) ++nextValue;
    }
}

Sequence GameCore::ShowFirstHint() {
    // Set before the wait, so taps on the stock are already refused during these six seconds.
    // ShowMatchingHighlight moves the step on when no match is left.
    tutorialStep = 1;
    tutorialArrowTurns = 3;
    co_await Seconds(6);
    gameUI->ShowTutorialCard();
    highlightCardsTurns = kHintsThroughout;
    ShowMatchingHighlight();
}

void GameCore::CardReady() {
    // Acts on the last card's call alone, so that step two begins for all cards together. Calls
    // after the race has started are ignored.
    if (raceHasStarted || ++cardReadyCounter != std::ssize(allCards)) return;
    // CardInAnimationDone counts with the same variable and must start from zero, so the reset
    // comes before StartStep2.
    cardReadyCounter = 0;
    for (Card& card : allCards) card.StartStep2();
    levelBuilder->SortCards();
}

// The stock sets off while the last quarter of the board is still in the air.
void GameCore::CardInAnimationDone() {
    // With 30 board cards the integer quarter is 7, so the 23rd landing starts the stock.
    // cardsAreReady then turns the other seven away.
    if (cardsAreReady || ++cardReadyCounter < std::ssize(board) - std::ssize(board) / 4) return;
    ShowStockAnimation();
    cardReadyCounter = 0;
    cardsAreReady = true;
}

void GameCore::ShowStockAnimation() {
    gameUI->ShowCardBackground();
    SoundManager::instance->LoopSoundWithDelay(SoundManager::snd_card_stack_loop, 0.7f);
    SoundManager::instance->FadeSoundWithDelay(SoundManager::snd_card_stack_loop, 1, 0.75f, 0.7f);
    for (Card& card : allCards) {
        // The stock comes first in allCards, so its cards get rising numbers, while the board
        // cards after it get the final count.
        if (engine::Contains(card.object().name(), "stock")) ++cardStackCounter;
        card.ShowStockAnimation(cardStackCounter);
    }
}

void GameCore::CardStackSendFlying() {
    // The test for equality fires on one call, that of the last stock card, and stops the loop
    // sound. It relies on the stock keeping its size until TurnFirstWasteCard.
    if (++stackFlyingCounter != std::ssize(stock)) return;
    SoundManager::instance->StopSound(SoundManager::snd_card_stack_loop);
    SoundManager::instance->PlaySound(SoundManager::snd_card_stack_end);
}

void GameCore::CardStackAnimationDone() {
    if (++stackReadyCounter == std::ssize(stock)) TurnTopCards();
}

void GameCore::TurnTopCards() {
    std::vector<Ref<Card>> topCards;
    std::ranges::copy_if(board, std::back_inserter(topCards), [](const Card& card) { return card.isOnTop; });
    // Sorted by x, the cards turn from left to right. The sort is stable, so cards in the same
    // column keep their board order.
    std::ranges::stable_sort(topCards, {}, [](const Card& card) { return card.object().localPosition().x; });

    // With 5 top cards the turns come at 0.3 to 0.7 seconds, the waste card at 0.8 and the end of
    // the opening at 1.3.
    const auto timeOfTurn = [](std::size_t index) { return 0.3f + 0.1f * float(index); };
    for (std::size_t i = 0; i < topCards.size(); ++i) {
        After(timeOfTurn(i), [card = topCards.at(i)] {
            card->FlipFaceUpSlowly();
            SoundManager::instance->PlaySound(Random::Pick(kTurnSounds));
        });
    }
    After(timeOfTurn(topCards.size()), [this] { TurnFirstWasteCard(); });
    After(timeOfTurn(topCards.size()) + 0.5f, [this] { FinishOpening(); });
}

// This is no move, so it cannot be rewound.
void GameCore::TurnFirstWasteCard() {
    SoundManager::instance->PlaySound(SoundManager::snd_card_flick);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_round_start, 0.5f);
    stock.back()->MoveToWastePile();
    // The card joins the waste pile before pop_back, after which stock.back() would be a different
    // card. At least one stock card is required here.
    wastePile.push_back(stock.back());
    stock.pop_back();
    gameUI->UpdateStockCardCount(int(stock.size()));
    gameUI->FadeInStockCardCounter();
}

void GameCore::FinishOpening() {
    for (Card& card : board) card.SetToStartPosition();
    // The fullest board leaves a stock of one card, and so no draw that would bring up the end-of-stock panel.
    if (stock.empty()) StockIsEmpty();
    gameUI->RemoveTouchBlocker();
    // The race begins at once only if GameUI returns false here. Otherwise its start is left to a
    // later call of AllPopupsClosed.
    if (!gameUI->CardAnimationDone()) AllPopupsClosed();
}

void GameCore::AllPopupsClosed() {
    // Popups may close more than once, but the challenge handler must hear of one start.
    if (raceHasStarted) return;
    ChallengeHandler::instance->RaceStarted();
    raceHasStarted = true;
}
