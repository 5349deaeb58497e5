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

// Whether a card of this kind is played on the waste pile by its rank. The others need no fit and are taken as soon as
// they are tapped; they are neither hinted at nor counted as missed.
bool IsPlayedByRank(CardType::Type type);

// A kind is written as its enumerator is spelled.
std::string_view NameOf(CardType::Type type);
std::optional<CardType::Type> ParseCardType(std::string_view name);
