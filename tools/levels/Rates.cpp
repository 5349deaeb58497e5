/*
 * Runs trials of levels and turns the results into shares and coins. Levels are measured in
 * parallel, each into its own element of a list sized beforehand, so the workers need no lock.
 * Track means are taken from the finished list.
 */
#include "levels/Rates.h"

#include <algorithm>

#include "levels/Parallel.h"
#include "levels/Slot.h"
#include "levels/play/Trial.h"
#include "profile/CoinAmounts.h"

namespace levels {
namespace {

Rates Measure(const LevelFile& level, int deals, std::uint64_t seed) {
    const Trial trial = RunTrial(level, deals, seed);
    Rates rates{.cards = static_cast<double>(level.cards.size()),
                .medal = trial.Within(level.bronceCardsLeft),
                .silver = trial.Within(level.silverCardsLeft),
                .gold = trial.Within(level.goldCardsLeft),
                .cleared = trial.Within(0)};
    const double forStars = rates.medal * CoinAmounts::rewardRoundDone1Star +
                            rates.silver * CoinAmounts::rewardRoundDone2Star +
                            rates.gold * CoinAmounts::rewardRoundDone3Star;
    // The first medal takes 1 / medal deals on average, so -20 coins a deal at a medal share of
    // 0.25 make -80. When no deal earned a medal, the floor of 1 / deals avoids a division by
    // zero.
    rates.profit = (trial.MeanCoins() + forStars - CoinAmounts::costsPerLevel) / std::max(rates.medal, 1.0 / deals);
    return rates;
}

}  // namespace

std::vector<Rates> MeasureLevels(const std::vector<LevelFile>& levels, int deals) {
    std::vector<Goal> goals;
    for (Slot slot{0}; !slot.isBonus(); ++slot.index) goals.push_back(Goal::OfLevel(slot.number()));

    std::vector<Rates> rates(levels.size());
    InParallel(levels.size(), [&](std::size_t i) {
        // Depends on the index alone, so the result is the same whichever thread takes the level.
        const std::uint64_t seed = ~std::uint64_t{i};
        rates[i] = Measure(levels[i], deals, seed);
        if (i < goals.size()) rates[i].challenge = RunTrial(levels[i], deals, seed, goals[i]).GoalRate();
    });
    return rates;
}

Rates MeanOfTrack(std::span<const Rates> levels, int track) {
    Rates mean;
    for (const Rates& level : levels.subspan(track * kLevelsPerTrack, kLevelsPerTrack)) {
        // A new field of Rates has to be listed here, or its mean stays 0.
        for (double Rates::*field : {&Rates::cards, &Rates::medal, &Rates::silver, &Rates::gold, &Rates::cleared,
                                     &Rates::challenge, &Rates::profit}) {
            mean.*field += level.*field / kLevelsPerTrack;
        }
    }
    return mean;
}

}  // namespace levels
