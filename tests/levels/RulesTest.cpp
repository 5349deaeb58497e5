#include <gmock/gmock.h>

#include "levels/Rules.h"
#include "levels/play/Trial.h"
#include "levels/shapes/Stacking.h"

namespace {

using namespace levels;
using testing::Contains, testing::HasSubstr, testing::IsEmpty;

// Seven columns of two along the bottom of the table, with room above them. Cards 7 to 13 cover cards 0 to 6.
LevelFile SoundLevel() {
    LevelFile level{{.bronceCardsLeft = 5, .silverCardsLeft = 2, .goldCardsLeft = 0}, "Level2"};
    for (int card = 0; card < 14; ++card) {
        level.cards.push_back({.x = card % 7 * 1.2f - 3.6f, .y = card < 7 ? -0.7f : -1.1f, .layer = card / 7});
    }
    return level;
}

std::function<void(LevelFile&)> Adding(Board cards) {
    return [cards](LevelFile& level) { level.cards.insert(level.cards.end(), cards.begin(), cards.end()); };
}

TEST(Rules, EachFaultIsFound) {
    ASSERT_THAT(CheckLevel(SoundLevel()), IsEmpty());
    const std::pair<const char*, std::function<void(LevelFile&)>> cases[] = {
        {"it has 13 cards", [](LevelFile& level) { level.cards.pop_back(); }},
        {"card 14 is off the table", Adding({{.x = 4.6f, .y = 2, .angle = 20}})},
        {"card 14 is tilted too far", Adding({{.y = 2, .angle = -88}})},
        {"card 15 overlaps, on the same layer, card 14", Adding({{0, 2}, {0.8f, 2}})},
        {"card 15 overlaps without covering card 14", Adding({{0, 2, 0}, {0.5f, 2, 2}})},
        {"card 15 covers without visibly overlapping card 14", Adding({{0, 2, 0}, {0.85f, 2, 1}})},
        // Two cards on their sides are apart, but the upright query of each reaches the other.
        {"card 15 covers without visibly overlapping card 14", Adding({{0, 1.3f, 0, 80}, {0, 2.35f, 1, 80}})},
        {"card 15 barely touches card 14", Adding({{0, 2, 0}, {0.905f, 2, 1}})},
        {"medals are out of order", [](LevelFile& level) { level.silverCardsLeft = 0; }},
        {"medals are out of order", [](LevelFile& level) { level.bronceCardsLeft = 14; }},
        {"a bomb can skip bronze",
         [](LevelFile& level) {
             level.cards.at(7).cardType = Kind::Bomb;
             level.bronceCardsLeft = 3;
         }},
        {"bomb 0 lies on nothing", [](LevelFile& level) { level.cards.at(0).cardType = Kind::Bomb; }},
        {"bomb 15 would waste a special card",
         Adding({{.y = 2, .cardType = Kind::Reveal}, {.y = 1.5f, .layer = 1, .cardType = Kind::Bomb}})},
        // Card 16 covers card 14 only through card 15, which the bomb takes.
        {"bomb 17 frees a card that still looks covered",
         Adding({{-0.3f, 2, 0}, {0, 2, 1}, {-0.5f, 2, 2}, {.x = 0.7f, .y = 2, .layer = 2, .cardType = Kind::Bomb}})},
        {"flags do not match", [](LevelFile& level) { level.cards.at(0).cardType = Kind::Sprint; }},
        {"more than one collectible",
         Adding({{.y = 2, .cardType = Kind::Coins}, {.x = 2, .y = 2, .cardType = Kind::Coins}})},
    };
    for (const auto& [fault, spoil] : cases) {
        LevelFile level = SoundLevel();
        spoil(level);
        EXPECT_THAT(CheckLevel(level), Contains(HasSubstr(fault)));
    }
}

TEST(Rules, AnArrangementIsTheSameShiftedOrMirrored) {
    Board board = SoundLevel().cards;
    board.push_back({.x = 1, .y = 2});
    Board moved(board.rbegin(), board.rend());
    for (Placeholder& card : moved) card = {0.3f - card.x, card.y + 0.2f, card.layer};
    EXPECT_EQ(ArrangementOf(moved), ArrangementOf(board));

    moved.front().x += 0.5f;
    EXPECT_NE(ArrangementOf(moved), ArrangementOf(board));
}

TEST(Stacking, FindsLayersOnlyWhereThereAreSome) {
    const Piece filler = Row(9).At(0, -2) + Row(3).At(3, 0);
    const std::optional<Board> board = Stack(filler + Single().Raised(-20) + Single().At(0, 0.5).Raised(7));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->back().layer, 1);
    EXPECT_EQ(CountOf(CoverGraph(*board).Uncovered()), 13);

    // The top card reaches the bottom one in two steps on the left and in three on the right.
    const Piece lopsided{{{{0, 1.6}, 0}, {{-0.6, 0.8}, 1}, {{0.7, 1.1}, 1}, {{0.7, 0.5}, 2}, {{0, 0}, 3}}};
    EXPECT_FALSE(Stack(filler.At(0, 0.4) + lopsided));
}

// The rates of these well-known boards say whether the simulated player plays by the rules and with due skill.
TEST(HonestPlayer, ClearsTheClassicBoardsAsOftenAsExpected) {
    const std::pair<Piece, double> cases[] = {
        {Peak(4).Repeated(3, 3), 0.58}, {Peak(6), 0.43}, {Column(5).Repeated(7, 1.1), 0.17}, {Peak(7, 0.58), 0.04}};
    for (const auto& [figure, rate] : cases) {
        EXPECT_NEAR(RunTrial({.cards = Stack(figure).value()}, 4000, 1).Within(0), rate, 0.05) << figure.size();
    }
}

}  // namespace
