#pragma once

#include <optional>
#include <string_view>

// The kinds of card.
class CardType {
public:
    enum class Type {
        Standard,
        Bomb,
        Coins,
        ExtraCards,
        FreeWildCard,
        FreeHorseshoe,
        Reveal,
        Shake,
        StreakDoubler,
        Horseshoe,
        TutorialCard,
        StockWildCard,
        Sprint,
    };
};

// A kind is written as its enumerator is spelled.
std::string_view NameOf(CardType::Type type);
std::optional<CardType::Type> ParseCardType(std::string_view name);
