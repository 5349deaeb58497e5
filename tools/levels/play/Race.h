#pragma once

#include <array>

#include "levels/Dice.h"
#include "levels/Geometry.h"
#include "levels/play/Progress.h"

namespace levels {

// One deal of a level, by the game's rules but without its scene, played by an honest player: one who sees only the
// cards that lie face up, takes the longest run in sight, plays a special card as soon as it is free, and uses no
// power-up. Given a goal, the player prefers the run that comes closest to it.
//
// The kinds, the fit of ranks and the numbers are the game's (CardType, ranks, GameCore); what a tap does is played
// here again on sets of bits, because the tool needs speed that the game's scene does not have: a race through the
// real table costs some 80 ms of processor time, this one about 0.3 ms, and rating every level plays more than a
// million of them.
class Race {
public:
    struct Result {
        int cardsLeft = 0;
        int coins = 0;  // for streaks, unused stock and fireworks, with the first jockey
        bool goalReached = false;
    };

    Race(const LevelFile& level, const CoverGraph& graph, const Goal& goal, Dice& dice);

    Result Play();

private:
    struct Face {
        int rank = 0, suit = 0;
    };
    struct Choice {
        int score = 0, card = -1;
    };

    void Deal();
    CardSet Fitting(int rank) const;
    CardSet FreedBy(int card, CardSet left) const;
    Choice BestRun(int rank, CardSet left, CardSet free, const Progress& soFar, int best, int length);

    void Take(int card);
    void Remove(int card);
    void AddExtraCards();
    void Draw();
    void HelpAfterDryDraws();
    bool WouldPlay(int rank) const { return Fitting(rank) & open & ~byRank[0]; }
    void EndStreak();
    void CountMove();

    const LevelFile& level;
    const CoverGraph& graph;
    const Goal& goal;
    Dice& dice;

    std::array<Face, 64> faces;
    std::array<CardSet, 15> byRank{};  // the cards that are played by their rank, with the wild ones at 0
    CardSet board = 0, open = 0, faceUp = 0, playedAtOnce = 0;
    std::vector<Face> stock;
    int wasteRank = 0, wasteCards = 1;
    int dryDraws = 0, stockWildCards = 0, moves = 0, searchSteps = 0;
    bool doubled = false;
    Progress progress;
    Result result;
};

}  // namespace levels
