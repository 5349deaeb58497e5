/*
 * Converts between a level's JSON text and a LevelFile. Parse reads the goals and then each card
 * through small typed readers, which check a field's kind and range and end in Reject at the first
 * fault. Write goes the other way and leaves out what ParseCard fills in by default, so a change
 * to a key or a default has to be made on both sides.
 */
#include "cardtable/LevelFile.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "cardtable/CardRanks.h"

namespace {

using Json = nlohmann::json;

// One card of the deck has to open the waste pile.
constexpr int kMostCards = 51;
// A card whose centre lies beyond these cannot be tapped in the narrowest window.
constexpr double kFarthestX = 5.3, kFarthestY = 4;

[[noreturn]] void Reject(std::string_view key, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" must be {}", key, expected));
}

// Null when the key is absent.
const Json& Field(const Json& object, const char* key) {
    // Static, because a reference to it is returned. On a value that is no object, find gives end
    // as well, so a card written as 5 is rejected for its missing "x".
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

float Number(const Json& object, const char* key, double limit) {
    const Json& field = Field(object, key);
    // Null is no number, so an absent key is rejected here; a caller with an optional number has
    // to look for the key first.
    if (!field.is_number() || std::abs(field.get<double>()) > limit)
        Reject(key, fmt::format("a number from -{0} to {0}", limit));
    return field.get<float>();
}

int Integer(const Json& object, const char* key, int low, int high) {
    const Json& field = Field(object, key);
    // The range is compared as double before the narrowing to int, so a number too large for int
    // is rejected and not cut down. A 3.0 is refused too, since the library holds it as a
    // floating-point number.
    if (!field.is_number_integer() || field.get<double>() < low || field.get<double>() > high)
        Reject(key, fmt::format("a whole number from {} to {}", low, high));
    return field.get<int>();
}

bool Flag(const Json& object, const char* key) {
    const Json& field = Field(object, key);
    if (field.is_null()) return false;
    if (!field.is_boolean()) Reject(key, "true or false");
    return field.get<bool>();
}

std::string Word(const Json& object, const char* key) {
    const Json& field = Field(object, key);
    if (!field.is_string()) Reject(key, "a text");
    return field.get<std::string>();
}

LevelFile::Placeholder ParseCard(const Json& json) {
    // Position and layer are required. An absent angle means 0, but "angle": null counts as
    // present and is rejected.
    LevelFile::Placeholder card{.x = Number(json, "x", kFarthestX),
                                .y = Number(json, "y", kFarthestY),
                                .layer = Integer(json, "layer", 0, kMostCards),
                                .angle = json.contains("angle") ? Number(json, "angle", 360) : 0,
                                .faceUp = Flag(json, "faceUp")};
    if (json.contains("cardType")) {
        const std::optional<CardType::Type> type = ParseCardType(Word(json, "cardType"));
        if (!type) Reject("cardType", "the name of a kind of card");
        card.cardType = *type;
    }
    // Required for this kind of card; for the others the key is ignored and the value stays 0.
    if (card.cardType == CardType::Type::TutorialCard)
        card.tutorialValue = Integer(json, "tutorialValue", ranks::kTwo, ranks::kAce);
    return card;
}

// Works in double, so that 0.1f, which is about 0.1000000015, becomes 100 after scaling and
// rounding and is printed as 0.1.
double Rounded(float value) {
    return std::round(double(value) * 1000) / 1000 + 0.0;  // the sum turns -0 into 0
}

std::string WriteCard(const LevelFile::Placeholder& card) {
    // The object stays open here, for the optional keys; the return adds its closing brace.
    std::string line = fmt::format(R"({{"x": {}, "y": {}, "layer": {})", Rounded(card.x), Rounded(card.y), card.layer);
    // Tested after rounding, so an angle of 0.0004 is left out and not written as 0.
    if (Rounded(card.angle) != 0) line += fmt::format(R"(, "angle": {})", Rounded(card.angle));
    if (card.faceUp) line += R"(, "faceUp": true)";
    if (card.cardType != CardType::Type::Standard) line += fmt::format(R"(, "cardType": "{}")", NameOf(card.cardType));
    if (card.cardType == CardType::Type::TutorialCard)
        line += fmt::format(R"(, "tutorialValue": {})", card.tutorialValue);
    return line + "}";
}

}  // namespace

std::string LevelFile::MainPath(int number) {
    return fmt::format("levels/main/{:03}.json", number);
}

std::string LevelFile::BonusPath(int number) {
    return fmt::format("levels/bonus/{:02}.json", number);
}

LevelFile LevelFile::Parse(std::string_view text) {
    // With exceptions turned off, broken syntax gives a discarded value. That is no object either,
    // so it ends in the same std::invalid_argument as the other faults.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");

    LevelFile level;
    level.name = Word(json, "name");
    level.bronceCardsLeft = Integer(json, "bronceCardsLeft", 0, kMostCards);
    level.silverCardsLeft = Integer(json, "silverCardsLeft", 0, kMostCards);
    level.goldCardsLeft = Integer(json, "goldCardsLeft", 0, kMostCards);
    level.containsGoldCard = Flag(json, "containsGoldCard");
    level.containsWildCard = Flag(json, "containsWildCard");
    level.containsSprintCard = Flag(json, "containsSprintCard");

    const Json& cards = Field(json, "cards");
    if (!cards.is_array() || cards.empty() || std::ssize(cards) > kMostCards)
        Reject("cards", fmt::format("a list of 1 to {} cards", kMostCards));
    for (const Json& card : cards) level.cards.push_back(ParseCard(card));
    return level;
}

std::string LevelFile::Write() const {
    // The name has no quotes in the format, because dump adds them and escapes what is inside.
    std::string text = fmt::format(
        "{{\"name\": {}, \"bronceCardsLeft\": {}, \"silverCardsLeft\": {}, \"goldCardsLeft\": {},\n"
        " \"containsGoldCard\": {}, \"containsWildCard\": {}, \"containsSprintCard\": {},\n"
        " \"cards\": [",
        Json(name).dump(), bronceCardsLeft, silverCardsLeft, goldCardsLeft, containsGoldCard, containsWildCard,
        containsSprintCard);
    // The first card is known by its address and gets no comma before it, which works only while
    // the loop goes by reference.
    for (const Placeholder& card : cards) text += (&card == &cards.front() ? "\n  " : ",\n  ") + WriteCard(card);
    return text + "]}\n";
}
