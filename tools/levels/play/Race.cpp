/*
 * Simulates one deal of a level from shuffle to score. The constructor deals the board and the
 * first waste card; Play then makes one move at a time, taking a free special card, else the first
 * card of the best run in sight, else drawing from the stock. Cards are bit positions in sets, so
 * the search can try a move by passing changed sets down without undoing anything. A race is
 * played once, since Play uses up the board and stock.
 */
#include "levels/play/Race.h"

#include <algorithm>

#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "profile/CoinAmounts.h"

namespace levels {
namespace {

constexpr int kDeckSize = 52, kRanksPerSuit = 13;
constexpr int kWasteCardsPerFirework = 4, kFireworkCoins = 2 * CoinAmounts::rewardForUnusedStockCard;
// A brisk player who still looks before each tap.
constexpr double kSecondsPerMove = 1.3;
// Nobody follows more lines than this on a board that lies wholly face up.
constexpr int kMostSearchSteps = 400;

}  // namespace

// Only(n) - 1 sets the lowest n bits, one for each card: 3 cards give binary 111. Level, graph,
// goal and dice are held by reference and must outlive the race.
Race::Race(const LevelFile& level, const CoverGraph& graph, const Goal& goal, Dice& dice)
    : level(level), graph(graph), goal(goal), dice(dice), board(Only(graph.size()) - 1), open(graph.Uncovered()) {
    Deal();
}

void Race::Deal() {
    stock.resize(kDeckSize);
    // Shuffles while it builds the deck: card i goes to a random place among the first i + 1, and
    // the card that was there moves to the end. Card 15 is a four of hearts, from 15 % 13 = 2 and
    // 15 / 13 = 1.
    for (int i = 0; i < kDeckSize; ++i) {
        const int other = dice.Below(i + 1);
        stock[i] = stock[other];
        stock[other] = {ranks::kTwo + i % kRanksPerSuit, kSpades + i / kRanksPerSuit};
    }
    for (int card = 0; card < graph.size(); ++card) {
        const Placeholder& place = level.cards[card];
        Face& face = faces[card] = stock.back();
        stock.pop_back();
        if (place.cardType == Kind::TutorialCard) face.rank = place.tutorialValue;
        if (place.cardType == Kind::StreakDoubler) face.rank = ranks::kWild;
        if (place.faceUp) faceUp |= Only(card);
        (IsPlayedByRank(place.cardType) ? byRank[face.rank] : playedAtOnce) |= Only(card);
    }
    // This card opens the waste, which is why wasteCards starts at 1.
    wasteRank = stock.back().rank;
    stock.pop_back();
}

Race::Result Race::Play() {
    while (board) {
        // Each move gets the full search budget.
        searchSteps = 0;
        if (const CardSet special = open & playedAtOnce) {
            Take(std::countr_zero(special));
        } else if (const Choice choice = BestRun(wasteRank, board, open, progress, 0, 0); choice.card >= 0) {
            // Only the first card of the run is taken. Removing it may open a card that lay face
            // down, so the next move searches afresh.
            Take(choice.card);
        } else if (!stock.empty()) {
            Draw();
        } else {
            break;
        }
        CountMove();
    }
    result.cardsLeft = CountOf(board);
    if (!board) {
        // No draw has closed the last streak, so it is paid here.
        EndStreak();
        result.coins += static_cast<int>(stock.size()) * CoinAmounts::rewardForUnusedStockCard;
        // Rounds up: 9 waste cards make (9 + 3) / 4 = 3 fireworks.
        result.coins += (wasteCards + kWasteCardsPerFirework - 1) / kWasteCardsPerFirework * kFireworkCoins;
    }
    return result;
}

// The set may hold cards that are covered or gone, so callers mask it with the free ones.
CardSet Race::Fitting(int rank) const {
    if (rank == ranks::kWild) return ~playedAtOnce;
    return byRank[ranks::Below(rank)] | byRank[ranks::Above(rank)] | byRank[ranks::kWild];
}

// The card must already be missing from left, or it would still count as a parent and its children
// would stay covered.
CardSet Race::FreedBy(int card, CardSet left) const {
    CardSet freed = 0;
    ForEach(graph.children[card] & left, [&](int child) {
        if (!(graph.parents[child] & left)) freed |= Only(child);
    });
    return freed;
}

// Tries every line of play depth first and returns the best score with the card that starts it, or
// card -1 when nothing fits. The highest count met along a line is kept in best, even if a later
// card resets the count.
Race::Choice Race::BestRun(int rank, CardSet left, CardSet free, const Progress& soFar, int best, int length) {
    // The board is dealt from one deck, so a run is shorter than 52 and its length cannot outweigh
    // the goal: count 3 with length 2 scores 158, count 2 with length 20 only 124.
    Choice choice{best * kDeckSize + length};  // the goal counts before the length
    int equals = 0;                            // of runs that are equally good, any may be taken
    if (++searchSteps > kMostSearchSteps) return choice;
    ForEach(Fitting(rank) & free, [&](int card) {
        Progress next = soFar;
        next.Take(goal, faces[card].rank, faces[card].suit);
        const CardSet rest = left & ~Only(card);
        // A freed card that lies face down is left out, since the player cannot know it yet.
        const CardSet inSight = (free & rest) | (FreedBy(card, rest) & faceUp);
        const int score = BestRun(faces[card].rank, rest, inSight, next, std::max(best, next.count), length + 1).score;
        if (score > choice.score) equals = 0;
        // The second equal run replaces the first with a chance of 1 in 2, the third with 1 in 3,
        // so all are equally likely to be chosen.
        if (score >= choice.score && dice.OneIn(++equals)) choice = {score, card};
    });
    return choice;
}

void Race::Take(int card) {
    progress.Take(goal, faces[card].rank, faces[card].suit);
    dryDraws = 0;
    if (!(playedAtOnce & Only(card))) {
        wasteRank = faces[card].rank;
        ++wasteCards;
    }
    // The card goes first, because the effects below work on the board and the open cards as they
    // are without it.
    Remove(card);
    switch (level.cards[card].cardType) {
        // Bombed cards skip Take, so they add nothing to the goal, the streak or the waste.
        case Kind::Bomb: ForEach(graph.children[card] & board, [this](int child) { Remove(child); }); break;
        case Kind::ExtraCards: AddExtraCards(); break;
        case Kind::Reveal: faceUp = board; break;
        case Kind::StreakDoubler: doubled = true; break;
        default: break;
    }
}

void Race::Remove(int card) {
    board &= ~Only(card);
    open = (open & board) | FreedBy(card, board);
}

// One to three of them fit a free card, and they go under the stock.
void Race::AddExtraCards() {
    std::vector<int> fitting;
    ForEach(open & ~playedAtOnce & ~byRank[ranks::kWild], [&](int card) {
        fitting.insert(fitting.end(), {ranks::Below(faces[card].rank), ranks::Above(faces[card].rank)});
    });
    const int helpful = fitting.empty() ? 0 : dice.Between(1, GameCore::kExtraCards);
    for (int i = 0; i < GameCore::kExtraCards; ++i) {
        const int rank = i < helpful ? dice.From(fitting) : dice.Between(ranks::kTwo, ranks::kAce);
        // The stock is drawn from its back, so the front is its bottom. Helpful cards go in first
        // and thus come up before the others.
        stock.insert(stock.begin(), {rank, dice.Between(kSpades, kClubs)});
    }
}

void Race::Draw() {
    EndStreak();
    progress.Draw(goal);
    wasteRank = stock.back().rank;
    stock.pop_back();
    ++wasteCards;
    const int dryDrawsUntilHelp = GameCore::helpPlayerAfterNoMatchCount - 1;
    // A draw that fits does not raise the count, and Take sets it back to 0. Help prepares the
    // next card of the stock, so there must be one.
    if (!WouldPlay(wasteRank) && ++dryDraws >= dryDrawsUntilHelp && !stock.empty()) HelpAfterDryDraws();
}

void Race::HelpAfterDryDraws() {
    const auto fitting = std::ranges::find_if(stock, [this](Face face) { return WouldPlay(face.rank); });
    if (fitting != stock.end()) {
        std::swap(*fitting, stock.back());
    } else if (stockWildCards < GameCore::kMostStockWildCards) {
        ++stockWildCards;
        stock.back().rank = ranks::kWild;
    } else {
        // dryDraws is kept, so the next dry draw asks for help again.
        return;
    }
    dryDraws = 0;
}

void Race::EndStreak() {
    // A streak too short to pay leaves the doubler in place for a later one.
    if (progress.streak < GameCore::kPayingStreak) return;
    result.coins += progress.streak * CoinAmounts::rewardForStreakPerCard * (doubled ? 2 : 1);
    doubled = false;
}

void Race::CountMove() {
    // At 1.3 seconds a move, a limit of 30 seconds allows 23 moves (29.9) but not 24 (31.2). A
    // goal reached in time stays reached, even if a draw resets the count.
    if (goal.seconds && ++moves * kSecondsPerMove > goal.seconds) return;
    switch (goal.test) {
        case Goal::Test::Bronze: result.goalReached |= CountOf(board) <= level.bronceCardsLeft; break;
        case Goal::Test::ClearBoard: result.goalReached |= !board; break;
        default: result.goalReached |= progress.count >= goal.target;
    }
}

}  // namespace levels
