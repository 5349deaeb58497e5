#pragma once

#include <map>
#include <vector>

#include "engine/Names.h"

class Card;
class LevelEditorCard;

// Makes the cards of a level and puts them in their places; GameCore deals their ranks. On the object "GameCore".
class LevelBuilder : public engine::Component {
public:
    using Pile = std::vector<Ref<Card>>;

    static constexpr float stockCardsOffset = 0.008f;  // in x, from one stock card to the next
    static constexpr float kWastePileZ = -3;

    Template cardTemplate;
    Ref<Object> wastePileTransform, stockTransform;

    // Replaces the placeholders of a layout's copy with board cards, and fills the stock up to a whole deck.
    void Build(Object& levelHolder, Pile& stock, Pile& wastePile, Pile& board, bool isTutorial);
    Card& CreateCard(Vec3 position, Vec3 rotation);
    // Numbers the board's stacks from right to left, and their layers, which together time the deal.
    void SortCards();
    // One to three of the new cards fit an uncovered board card.
    void AddCardsToStock(Pile& stock, const Pile& board, int amount);
    // The two neighbours of the rank of every uncovered card that is played by rank, duplicates and all.
    static std::vector<int> TopBoardcardsMatchPosibilities(const Pile& board);
    Card& AddPowerUpCardToWastePile(Pile& wastePile, int value);

    // Where the card with that many beneath it lies.
    Vec3 StockPlace(std::size_t cardsBeneath) const;
    Vec3 WastePlace(std::size_t cardsBeneath) const;

private:
    Card& CreateBoardCard(const LevelEditorCard& placeholder);
    Card& CreateStockCard(std::size_t cardsBeneath);
    void FillStock(Pile& stock, int boardCount, bool isTutorial);
    void NumberStacks();
    void NumberLayers();

    Vec3 wastePilePosition, stockPosition;
    Pile boardCards, topCards;
    std::map<int, Pile> stacks;
};
