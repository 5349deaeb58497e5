/*
 * Plays a level many times and sums up the results; one cover graph and one run of dice serve all
 * the deals, so the seed settles the whole trial.
 */
#include "levels/play/Trial.h"

#include <numeric>

#include "levels/play/Race.h"

namespace levels {

double Trial::Within(int cardsLeft) const {
    // The 0.0 makes the sum a double, which keeps the division from dropping the fraction.
    return std::accumulate(endedWith.begin(), endedWith.begin() + cardsLeft + 1, 0.0) / deals;
}

double Trial::MeanCardsLeft() const {
    double sum = 0;
    for (int left = 0; left < std::ssize(endedWith); ++left) sum += left * endedWith[left];
    return sum / deals;
}

Trial RunTrial(const LevelFile& level, int deals, std::uint64_t seed, const Goal& goal) {
    const CoverGraph graph(level.cards);
    Dice dice(seed);
    Trial trial{.deals = deals};
    for (int deal = 0; deal < deals; ++deal) {
        const Race::Result result = Race(level, graph, goal, dice).Play();
        ++trial.endedWith.at(result.cardsLeft);
        trial.coins += result.coins;
        trial.goalsReached += result.goalReached;
    }
    return trial;
}

}  // namespace levels
