#include "levels/plan/Dressing.h"

#include <algorithm>
#include <cmath>

#include "levels/Rules.h"

namespace levels {
namespace {

// Where a kind belongs, by the number of cards that have to go before it is free.
struct Berth {
    Kind kind;
    int fewestAbove, mostAbove;
    bool inPairs;
};

constexpr Berth kBerths[] = {
    {Kind::Bomb, 0, 5, true},            // early enough to have something under it
    {Kind::ExtraCards, 1, 7, true},      // dug out when the stock runs low
    {Kind::StreakDoubler, 1, 4, false},  // its wild rank bridges two runs
    {Kind::Reveal, 0, 2, false},         // while there is still much to reveal
    {Kind::Shake, 0, 3, false},          // while there are moves to hint at
    {Kind::Coins, 1, 5, false},          // a prize takes some digging, but is reached in most deals
    {Kind::FreeWildCard, 1, 5, false},  {Kind::Sprint, 1, 5, false},
};

constexpr int kLargestBlast = 3;
constexpr int kFewestCardsToReveal = 10;

// The card itself, on the middle line or on a board that is not the same on both sides.
int MirrorImageOf(const Board& board, int card) {
    const auto image = std::ranges::find_if(board, [&](const Placeholder& other) {
        return std::abs(other.x + board[card].x) < 0.02 && std::abs(other.y - board[card].y) < 0.02;
    });
    return image == board.end() ? card : static_cast<int>(image - board.begin());
}

// Special cards, and the cards that a bomb will take away.
CardSet SpokenFor(const Board& board, const CoverGraph& graph) {
    CardSet cards = 0;
    for (int card = 0; card < graph.size(); ++card) {
        if (board[card].cardType != Kind::Standard) cards |= Only(card);
        if (board[card].cardType == Kind::Bomb) cards |= graph.children[card];
    }
    return cards;
}

bool Suits(const Berth& berth, const Board& board, const CoverGraph& graph, int card) {
    const CardSet taken = SpokenFor(board, graph);
    const int above = CountOf(graph.Above(card));
    if ((taken & Only(card)) || above < berth.fewestAbove || above > berth.mostAbove) return false;
    if (berth.kind == Kind::Reveal) return graph.size() - CountOf(graph.Uncovered()) >= kFewestCardsToReveal;
    if (berth.kind != Kind::Bomb) return true;
    const CardSet blast = graph.children[card];
    return blast && CountOf(blast) <= kLargestBlast && !(blast & taken) && BlastLeavesSoundBoard(board, graph, card);
}

}  // namespace

void ShowCoveredCards(Board& board, Dice& dice) {
    const CoverGraph graph(board);
    const int pattern = dice.Pick({0, 0, 0, 1, 2});
    for (int card = 0; card < graph.size(); ++card) {
        const bool chosen[] = {true, board[card].layer % 2 == 0, !graph.children[card]};
        board[card].faceUp = chosen[pattern] && LooksCovered(board, card) && IsReadable(board, card) &&
                             IsReadable(board, MirrorImageOf(board, card));
    }
}

bool PlaceSpecialCard(Board& board, Kind kind, Dice& dice) {
    const Berth& berth = *std::ranges::find(kBerths, kind, &Berth::kind);
    const CoverGraph graph(board);
    int best = -1;
    double bestScore = 0;
    for (int card = 0; card < graph.size(); ++card) {
        if (!Suits(berth, board, graph, card)) continue;
        const bool central = std::abs(board[card].x) < 0.02;
        const int blast = kind == Kind::Bomb ? CountOf(graph.children[card]) : 0;
        // Its back differs, so in plain sight it gives the player something to aim for.
        const bool inSight = IsReadable(board, card);
        const double score = 1 + 2.0 * central + 1.5 * std::min(blast, 2) + inSight + dice.Fraction();
        if (score <= bestScore) continue;
        best = card;
        bestScore = score;
    }
    if (best < 0) return false;

    board[best].cardType = kind;
    const int image = MirrorImageOf(board, best);
    if (berth.inPairs && Suits(berth, board, graph, image)) board[image].cardType = kind;
    return true;
}

}  // namespace levels
