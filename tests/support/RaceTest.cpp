/*
 * Turns a table written in words into a rigged race, and plays races through taps. Deal replaces
 * the game's layouts with one sketched from the words, waits until the game has built its board,
 * then writes the wanted faces over the dealt cards, first on the board and then in the stock,
 * before it waits for the opening to end. The same card names serve to find cards to tap and to
 * describe the piles. The running race is fetched anew through core(), which throws when there is
 * none.
 */
#include "support/RaceTest.h"

#include <algorithm>
#include <map>

#include "cardtable/CardRanks.h"
#include "cardtable/LevelLayouts.h"
#include "drive/RacePlayer.h"
#include "drive/TableView.h"
#include "engine/text/Strings.h"
#include "gamescreen/GameUI.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

namespace {

using enum CardType::Type;
using engine::Split;
using Keys = PlayerPrefsKeys;

// The defaults let a kind whose name has no rank be built from its type alone.
struct Face {
    CardType::Type type = Standard;
    int value = ranks::kTwo, suit = 1;
};

// Special kinds are named first, since their rank and suit do not show. The wild value is caught
// before the ranks, so it never reaches the letter lookup.
std::string NameOf(const Face& face) {
    static const std::map<CardType::Type, std::string> kinds{{Bomb, "bomb"},
                                                             {ExtraCards, "extra"},
                                                             {FreeWildCard, "golden"},
                                                             {FreeHorseshoe, "silver"},
                                                             {Reveal, "reveal"},
                                                             {Shake, "shake"},
                                                             {StreakDoubler, "doubler"},
                                                             {Sprint, "sprint"},
                                                             {StockWildCard, "stockwild"}};
    if (kinds.contains(face.type)) return kinds.at(face.type);
    if (face.value == ranks::kWild) return "wild";
    // Letters start at 11, so 11 gives index 0, "J", and 14 gives index 3, "A".
    const std::string rank = face.value <= 10 ? std::to_string(face.value) : std::string(1, "JQKA"[face.value - 11]);
    if (face.type == Coins) return "coin" + rank;
    // Suits count from 1: value 12 in suit 3 is "Qd".
    return face.suit == Card::kPowerupSuit ? "shoe" + rank : rank + "shdc"[face.suit - 1];
}

std::string NameOf(const Card& card) {
    return NameOf(Face{card.cardType, card.value, card.suit});
}

// Inverts NameOf by search: it builds the candidate faces and returns the first whose name
// matches, so the spelling is defined in one place only. A coin's name has no suit, so "coin7"
// comes back with the default suit 1. "stockwild" is not among the candidates and throws, although
// NameOf can report it.
Face ParseFace(const std::string& name) {
    std::vector<Face> faces{{Standard, ranks::kWild, Card::kPowerupSuit}};
    for (const auto type : {Bomb, ExtraCards, FreeWildCard, FreeHorseshoe, Reveal, Shake, StreakDoubler, Sprint})
        faces.push_back({type});
    for (int value = ranks::kTwo; value <= ranks::kAce; ++value) {
        for (const int suit : {1, 2, 3, 4, Card::kPowerupSuit}) faces.push_back({Standard, value, suit});
        faces.push_back({Coins, value});
    }
    for (const Face& face : faces) {
        if (NameOf(face) == name) return face;
    }
    throw std::invalid_argument("No card is called \"" + name + "\"");
}

// Dropping the empty words makes repeated or trailing spaces harmless, and an empty text gives no
// words. RigStock relies on this when it joins the waste and the stock with a space.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

template <class Iterator>
std::string Names(Iterator card, Iterator end) {
    std::string names;
    for (; card != end; ++card) names += (names.empty() ? "" : " ") + NameOf(**card);
    return names;
}

// Lays the stacks of a board out in lines, from the bottom left of the table.
class BoardSketch {
public:
    explicit BoardSketch(const FixedDeal& deal) {
        level.name = "FixedDeal";
        level.bronceCardsLeft = deal.bronze;
        level.silverCardsLeft = deal.silver;
        level.goldCardsLeft = deal.gold;
        for (const std::string& stack : Words(deal.board)) AddStack(stack);
    }

    LevelFile level;
    std::vector<Face> faces;  // one for each card of the level

private:
    // A row is 10.2 wide, so it holds ten plain stacks of width 1; an eleventh starts the next
    // row.
    static constexpr float kHalfWidth = 5.1f;

    void AddStack(const std::string& stack) {
        // Room is added once for a layer that is shared and once for a tilt, so "2s+3s@20" takes 1
        // + 1.6 + 0.8 = 3.4.
        const float width = 1 + (engine::Contains(stack, "+") ? 1.6f : 0) + (engine::Contains(stack, "@") ? 0.8f : 0);
        // The whole stack is measured before any of its cards is placed, so a stack is never split
        // between rows.
        if (next_.x + width > kHalfWidth) next_ = {-kHalfWidth, next_.y + 2.3f};
        const std::vector<std::string> layers = Split(stack, '/');
        // The top card is written first. In "7h/9c" the 7h has depth 0 and layer 1, and the 9c has
        // depth 1 and layer 0 and lies 0.35 further up, where it shows behind its cover.
        for (int depth = 0; depth < std::ssize(layers); ++depth) {
            const std::vector<std::string> cards = Split(layers.at(depth), '+');
            // However many share a layer, each of them overlaps a single card above or below.
            const float spread = cards.size() <= 2 ? 1 : 1.6f / float(cards.size() - 1);
            for (int i = 0; i < std::ssize(cards); ++i) {
                // Centres the layer on the stack. Two cards lie at -0.5 and +0.5 from the middle;
                // three have a spread of 0.8 and lie at -0.8, 0 and +0.8.
                const float x = next_.x + width / 2 + spread * (float(i) - float(cards.size() - 1) / 2);
                AddCard(cards.at(i), {x, next_.y + 0.35f * float(depth)}, int(layers.size()) - 1 - depth);
            }
        }
        next_.x += width;
    }

    void AddCard(const std::string& word, Vec2 position, int layer) {
        // The "^" is taken out before the split, so it may stand before or after the tilt.
        const std::vector<std::string> parts = Split(engine::Replace(word, "^", ""), '@');
        // One face and one level card are added per word, in the same order. Deal depends on that
        // when it pairs them by index.
        faces.push_back(ParseFace(parts.front()));
        level.cards.push_back({.x = position.x,
                               .y = position.y,
                               .layer = layer,
                               .angle = parts.size() > 1 ? std::stof(parts.back()) : 0,
                               .faceUp = engine::Contains(word, "^"),
                               .cardType = faces.back().type});
    }

    Vec2 next_{-kHalfWidth, -0.8f};
};

// Only rank and suit are passed on, not the type, so a board card's special kind has to come from
// the layout.
void Rig(Card& card, const Face& face) {
    card.Init(face.value, face.suit, card.isOnBoard, 0);
}

// Before the cards have started, so that the opening does not wait for those that go.
void RigStock(GameCore& core, const FixedDeal& deal) {
    // The waste card is still in the stock at this point and counts as the first draw. With waste
    // "Qd" and stock "3h 4s" three cards stay: Qd at the back, then 3h, then 4s at the front.
    const std::vector<std::string> draws = Words(deal.waste + " " + deal.stock.value_or(""));
    // Without a given stock nothing is removed and only the waste card is rigged. A surplus card
    // must leave allCards too, and before the pop, while back() still refers to it.
    while (deal.stock && core.stock.size() > draws.size()) {
        core.stock.back()->SetActive(false);
        std::erase(core.allCards, core.stock.back());
        core.stock.pop_back();
    }
    // With more names than cards the index wraps below zero and at() throws.
    for (std::size_t i = 0; i < draws.size(); ++i)
        Rig(core.stock.at(core.stock.size() - 1 - i), ParseFace(draws.at(i)));
}

}  // namespace

void RaceTest::PrepareRacer() {
    // Only the first call does the work, so changes that a test makes to the profile afterwards
    // survive the call inside Deal or Race.
    if (std::exchange(prepared_, true)) return;
    WaitUntil([] { return UserData::dataLoaded; }, "the player's data");
    for (const auto key :
         {Keys::TutorialIntroDone, Keys::TutorialRewindDone, Keys::TutorialPowerupsDone, Keys::TutorialExtraCardsDone,
          Keys::TutorialWrongCardDone, Keys::TutorialDailyRewardDone, Keys::TutorialSprintDone}) {
        Settings::SetInt(key, 1);
    }
    Settings::SetInt(Keys::LevelsUntilSpecialCard, 1000);
    UserData::RestockAllHorseshoes();
}

void RaceTest::Deal(const FixedDeal& deal) {
    PrepareRacer();
    const BoardSketch sketch(deal);
    drive::OpenRace(game(), deal.level);
    auto& layouts = *Scene::FindComponent<LevelLayouts>();
    // Each slot, ordinary or bonus, gets the sketch, so it does not matter which one the level
    // picks. The component is looked up after OpenRace and filled before the wait for the board.
    std::ranges::fill(layouts.layouts, LevelLayout(sketch.level));
    std::ranges::fill(layouts.bonusLayouts, LevelLayout(sketch.level));
    WaitUntil([this] { return !core().board.empty(); }, "the level to be built");

    for (std::size_t i = 0; i < sketch.faces.size(); ++i) Rig(core().board.at(i), sketch.faces.at(i));
    RigStock(core(), deal);
    WaitForOpening();
}

void RaceTest::Race(int levelID) {
    PrepareRacer();
    drive::OpenRace(game(), levelID);
    WaitForOpening();
}

void RaceTest::WaitForOpening() {
    WaitUntil(
        [] {
            // There may be no race yet while the scene loads, so that is checked before the waste
            // pile is read.
            return drive::RunningRace() && !drive::RunningRace()->wastePile.empty() &&
                   !GameUI::InScene().touchBlocker->activeSelf();
        },
        "the end of the opening");
}

void RaceTest::TapWhenReachable(const Card& card, std::string_view name) {
    // TapPoint has no value while the card cannot be reached; the dereference below relies on this
    // wait.
    WaitUntil([&] { return drive::TapPoint(card).has_value(); }, "a way to tap " + std::string(name), 3);
    game().Tap(*drive::TapPoint(card));
}

// A name is looked up only when its turn comes, after the tap before it. Of two cards with the
// same name, the first in board order is taken. A missing card throws at once instead of being
// waited for.
void RaceTest::Tap(std::string_view names) {
    for (const std::string& name : Words(names)) TapWhenReachable(BoardCard(name), name);
}

void RaceTest::Draw(int count) {
    for (; count > 0; --count) {
        if (core().stock.empty()) throw std::runtime_error("The stock is empty");
        TapWhenReachable(core().stock.back(), "the stock");
    }
}

// Below gold the loop stops as soon as the medal is reached; for gold it goes on until there is no
// further turn.
void RaceTest::WinRace(int medal) {
    WaitUntil([] { return drive::RunningRace() != nullptr; }, "a race");
    drive::RacePlayer player(game());
    while (player.WaitForTurn() && (medal == 3 || core().currMedalID < medal)) {
        // A bomb could carry the board past the medal that is wanted.
        for (Card& card : core().board) {
            if (medal < 3 && card.cardType == Bomb) card.cardType = Standard;
        }
        // A card is changed only when nothing on the board fits, so natural matches are played as
        // dealt.
        if (!core().DoesWastePileTopCardMatchesABoardCard()) {
            Card& card = *std::ranges::find_if(core().board, [](const Card& each) { return each.isOnTop; });
            // A waste value below two counts as two before the next rank is taken. The card keeps
            // its own suit.
            Rig(card,
                {.value = ranks::Above(std::max(core().wastePile.back()->value, ranks::kTwo)), .suit = card.suit});
        }
        player.PlayMove();
    }
    // Set only after the loop, so that the rest of the race adds no further medal and the result
    // equals the one asked for.
    player.throwsTheRace = true;
    EXPECT_EQ(player.PlayToEnd(), medal);
}

void RaceTest::LoseRace() {
    WaitUntil([] { return drive::RunningRace() != nullptr; }, "a race");
    drive::RacePlayer player(game());
    player.throwsTheRace = true;
    EXPECT_EQ(player.PlayToEnd(), 0);
}

GameCore& RaceTest::core() {
    if (GameCore* race = drive::RunningRace()) return *race;
    throw std::runtime_error("No race is running");
}

Card& RaceTest::BoardCard(std::string_view name) {
    for (Card& card : core().board) {
        if (NameOf(card) == name) return card;
    }
    throw std::runtime_error("There is no " + std::string(name) + " on the board: " + Board());
}

std::string RaceTest::Board() {
    return Names(core().board.begin(), core().board.end());
}

std::string RaceTest::Stock() {
    return Names(core().stock.rbegin(), core().stock.rend());
}

// On an empty pile the index wraps and at() throws, where back() would be undefined.
std::string RaceTest::WasteTop() {
    return NameOf(*core().wastePile.at(core().wastePile.size() - 1));
}
