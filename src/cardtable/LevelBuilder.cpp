/*
 * Turns the placeholders of a layout into real cards, fills the stock, and later adds cards to the
 * stock or the waste pile. Build has to come first: it sets the pile positions by which later
 * cards are placed, and fills boardCards, from which SortCards derives first the stacks and then
 * their layers. The back of the stock's vector is its top card, and a smaller z lies further in
 * front.
 */
#include "cardtable/LevelBuilder.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "cardtable/Card.h"
#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelConfiguration.h"
#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "profile/UserData.h"

namespace {

constexpr int kDeckSize = 52;
constexpr float kStockZ = -10;
constexpr Vec3 kFaceDown{0, 180, 0};
// The tutorial's first waste card and its first draw.
constexpr int kTutorialOpeningRanks[]{6, 10};

// Asks about the current GameCore::levelID, which must therefore be set before Build runs.
bool IsCollected(CardType::Type type) {
    using enum CardType::Type;
    switch (type) {
        case Coins: return UserData::IsCoinCardCollected(GameCore::levelID);
        case FreeWildCard: return UserData::IsWildCardCollected(GameCore::levelID);
        case Sprint: return UserData::IsSprintCardCollected(GameCore::levelID);
        default: return false;
    }
}

// One to three different numbers from 0 to amount - 1.
std::set<int> ChooseHelpfulPlaces(int amount) {
    std::vector<int> open(std::max(amount, 0));
    std::iota(open.begin(), open.end(), 0);
    std::set<int> chosen;
    // The upper end is left out, so one to three places are wanted. With amount 2 and three
    // wanted, the loop ends after two, as nothing is open any more; an amount of zero or less
    // gives an empty set.
    for (int left = Random::Range(1, 4); left > 0 && !open.empty(); --left) {
        const int place = Random::Pick(open);
        chosen.insert(place);
        std::erase(open, place);
    }
    return chosen;
}

}  // namespace

Vec3 LevelBuilder::StockPlace(std::size_t cardsBeneath) const {
    // With 10 cards beneath it, a card lies 0.08 further right and ten layer steps further in
    // front than the first.
    return stockPosition +
           Vec3{stockCardsOffset * float(cardsBeneath), 0, kStockZ - Card::kLayerStep * float(cardsBeneath)};
}

Vec3 LevelBuilder::WastePlace(std::size_t cardsBeneath) const {
    // The added one puts even the first card a step in front of the pile's own z.
    return wastePilePosition - Vec3{0, 0, Card::kLayerStep * float(cardsBeneath + 1)};
}

Card& LevelBuilder::CreateCard(Vec3 position, Vec3 rotation) {
    return Instantiate(cardTemplate, *object().parent(), position, rotation).Get<Card>();
}

void LevelBuilder::Build(Object& levelHolder, Pile& stock, Pile& /*wastePile*/, Pile& board, bool isTutorial) {
    wastePilePosition = WithZ(wastePileTransform->position().xy(), kWastePileZ);
    stockPosition = WithZ(stockTransform->position().xy());
    boardCards.clear();
    for (Object& child : levelHolder.children()) {
        const auto* placeholder = child.Find<LevelEditorCard>();
        if (!placeholder) continue;
        if (!engine::Contains(child.name(), "Devider")) boardCards.emplace_back(CreateBoardCard(*placeholder));
        child.Destroy();
    }
    board.insert(board.end(), boardCards.begin(), boardCards.end());
    // Comes after the insertion, because the stock's size is what the board leaves of the deck.
    FillStock(stock, int(board.size()), isTutorial);
}

Card& LevelBuilder::CreateBoardCard(const LevelEditorCard& placeholder) {
    const Object& place = placeholder.object();
    Card& card = CreateCard(place.position(), place.eulerAngles());
    card.object().SetName(place.name());
    // A card that was already collected in this level turns Standard, so the board keeps its
    // number of cards.
    card.cardType = IsCollected(placeholder.cardType) ? CardType::Type::Standard : placeholder.cardType;
    if (card.cardType == CardType::Type::TutorialCard) card.tutorialValue = placeholder.tutorialValue;
    return card;
}

Card& LevelBuilder::CreateStockCard(std::size_t cardsBeneath) {
    Card& card = CreateCard(StockPlace(cardsBeneath), kFaceDown);
    card.object().SetName("card stock");
    return card;
}

void LevelBuilder::FillStock(Pile& stock, int boardCount, bool isTutorial) {
    // Counts down to the top card, which is appended last. A board of 30 leaves 22 cards, so
    // cardsAbove runs from 21 to 0; a board of 51 or more still leaves one. In the tutorial the
    // last card gets rank 6 and the one before it rank 10.
    for (int cardsAbove = std::max(kDeckSize - boardCount, 1) - 1; cardsAbove >= 0; --cardsAbove) {
        Card& card = CreateStockCard(stock.size());
        card.isInitalStockCard = true;
        if (isTutorial && cardsAbove < std::ssize(kTutorialOpeningRanks)) {
            card.cardType = CardType::Type::TutorialCard;
            card.tutorialValue = kTutorialOpeningRanks[cardsAbove];
        }
        stock.emplace_back(card);
    }
}

void LevelBuilder::SortCards() {
    NumberStacks();
    NumberLayers();
}

void LevelBuilder::NumberStacks() {
    topCards.clear();
    // Nothing here sets isOnTop, so it must be up to date before SortCards is called.
    std::ranges::copy_if(boardCards, std::back_inserter(topCards), [](const Card& card) { return card.isOnTop; });
    std::ranges::stable_sort(topCards, std::greater(),
                             [](const Card& card) { return card.object().localPosition().x; });
    for (int i = 0; i < std::ssize(topCards); ++i) topCards.at(i)->stackID = i;
    for (Card& card : topCards) card.AssignStackID();

    // Stacks that share cards have merged, which leaves gaps in the numbers.
    std::set<int> inUse;
    // The numbers are gathered before the loop below overwrites them. If 0, 2 and 3 are in use, a
    // card numbered 3 becomes 2, its place in the ordered set.
    for (const Card& card : topCards) inUse.insert(card.stackID);
    stacks.clear();
    for (Card& card : boardCards) {
        card.stackID = int(std::distance(inUse.begin(), inUse.find(card.stackID)));
        stacks[card.stackID].emplace_back(card);
    }
}

void LevelBuilder::NumberLayers() {
    for (const auto& [id, stack] : stacks) {
        int deepest = 0;
        for (Card& card : stack) {
            card.layerID = card.GetHighestCardsOnTopCount();
            deepest = std::max(deepest, card.layerID);
        }
        // Needs a second pass, as the maximum is known only after the whole stack: layers 0, 1 and
        // 3 give every card 3.
        for (Card& card : stack) card.highestLayerIDInStack = deepest;
    }
}

void LevelBuilder::AddCardsToStock(Pile& stock, const Pile& board, int amount) {
    // Taken before the loop, whose first card would otherwise switch the rest to the other branch.
    const bool wasEmpty = stock.empty();
    const std::set<int> helpful = ChooseHelpfulPlaces(amount);
    const std::vector<int> fitting = TopBoardcardsMatchPosibilities(board);
    for (int index = 0; index < amount; ++index) {
        Card& card = CreateStockCard(stock.size());
        const bool helps = helpful.contains(index) && !fitting.empty();
        const int rank = helps ? Random::Pick(fitting) : Random::Range(ranks::kTwo, ranks::kAce + 1);
        card.Init(rank, Random::Range(1, 5), false, 0);
        if (wasEmpty) {
            card.ShowCreateNewStock(0.1f * float(index), stock);
            stock.emplace_back(card);
        } else {
            card.ShowAddToStockAnimation(index, amount, stock);
            // Goes beneath the cards still there, so the next draw stays the same.
            stock.insert(stock.begin(), card);
        }
    }
    if (wasEmpty) return;
    // Five new cards make this 0.04, the width that they add to the stock.
    for (Card& card : stock) card.SlideInStock(stockCardsOffset * float(amount));
}

std::vector<int> LevelBuilder::TopBoardcardsMatchPosibilities(const Pile& board) {
    using enum CardType::Type;
    std::vector<int> fitting;
    for (const Card& card : board) {
        if (!card.isOnTop || (card.cardType != Standard && card.cardType != Coins)) continue;
        // Duplicates weight the pick: a rank listed twice is twice as likely as one listed once.
        fitting.push_back(ranks::Below(card.value));
        fitting.push_back(ranks::Above(card.value));
    }
    return fitting;
}

Card& LevelBuilder::AddPowerUpCardToWastePile(Pile& wastePile, int value) {
    // The size is read before the card is added, so it counts only the cards beneath.
    Card& card = CreateCard(WastePlace(wastePile.size()), {});
    card.object().SetName("card powerup");
    wastePile.emplace_back(card);
    card.Init(value, Card::kPowerupSuit, false, 0);
    card.ShowPowerUpAppearAnimation();
    return card;
}
