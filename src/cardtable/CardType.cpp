#include "cardtable/CardType.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 13> kNames{
    "Standard", "Bomb",          "Coins",     "ExtraCards",   "FreeWildCard",  "FreeHorseshoe", "Reveal",
    "Shake",    "StreakDoubler", "Horseshoe", "TutorialCard", "StockWildCard", "Sprint"};
static_assert(kNames.size() == std::size_t(CardType::Type::Sprint) + 1);

}  // namespace

bool IsPlayedByRank(CardType::Type type) {
    using enum CardType::Type;
    // A tutorial card is dealt as a standard one of a fixed rank, and a doubler with a wild rank.
    return type == Standard || type == TutorialCard || type == Coins || type == StreakDoubler;
}

std::string_view NameOf(CardType::Type type) {
    return kNames.at(std::size_t(type));
}

std::optional<CardType::Type> ParseCardType(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return CardType::Type(found - kNames.begin());
}
