#include "levels/plan/Fitting.h"

#include <algorithm>
#include <cmath>

#include "levels/Rules.h"
#include "levels/plan/Dressing.h"
#include "levels/play/Trial.h"

namespace levels {
namespace {

// Well above what is promised, because another player with other deals will measure a little differently.
constexpr double kLeastMedalRate = 0.7, kLeastGoldRate = 0.2, kLeastGoalRate = 0.045;
// A challenge that is won less often than this draws the choice towards boards that favour it.
constexpr double kFairGoalRate = 0.2;
// Gold for a clear board is the rule that players expect; a card of grace has to earn its place.
constexpr double kMissPerCardOfGrace = 0.05;

// The threshold in a range whose rate is nearest to the wanted one.
int Nearest(const Trial& trial, double rate, int low, int high, double costPerCard = 0) {
    const auto miss = [&](int left) { return std::abs(trial.Within(left) - rate) + costPerCard * left; };
    int best = low;
    for (int left = low + 1; left <= high; ++left) {
        if (miss(left) < miss(best)) best = left;
    }
    return best;
}

void SetMedals(LevelFile& level, const Trial& trial, const Brief& brief) {
    const int gold = Nearest(trial, brief.goldRate, 0, brief.mostLeftForGold, kMissPerCardOfGrace);
    // A bomb and what it takes must not carry the board over the whole of bronze.
    const int bronzeWidth = std::max(2, LargestBlast(level.cards) + 1);
    const int bronze = Nearest(trial, brief.medalRate, std::max(gold + 1 + bronzeWidth, brief.leastLeftForBronze),
                               static_cast<int>(level.cards.size()) / 2);
    level.goldCardsLeft = gold;
    level.silverCardsLeft = std::clamp((gold + bronze) / 2, gold + 1, bronze - bronzeWidth);
    level.bronceCardsLeft = bronze;
}

std::optional<LevelFile> Dress(const Design& design, const Brief& brief) {
    Dice dice(brief.slot.index);
    LevelFile level{{}, brief.slot.name(), design.board};
    if (brief.showsCoveredCards) ShowCoveredCards(level.cards, dice);
    for (const Kind kind : brief.specialCards) {
        if (!PlaceSpecialCard(level.cards, kind, dice)) return std::nullopt;
        level.containsGoldCard |= kind == Kind::Coins;
        level.containsWildCard |= kind == Kind::FreeWildCard;
        level.containsSprintCard |= kind == Kind::Sprint;
    }
    return level;
}

}  // namespace

std::optional<Fitting> Fit(const Design& design, const Brief& brief, int deals, double tolerance) {
    std::optional<LevelFile> level = Dress(design, brief);
    if (!level) return std::nullopt;
    const Trial trial = RunTrial(*level, deals, brief.slot.index);
    SetMedals(*level, trial, brief);
    const double medal = trial.Within(level->bronceCardsLeft), gold = trial.Within(level->goldCardsLeft);
    if (std::abs(gold - brief.goldRate) > tolerance) return std::nullopt;
    if (medal < kLeastMedalRate || gold < kLeastGoldRate || !CheckLevel(*level).empty()) return std::nullopt;

    const double goal = RunTrial(*level, deals, brief.slot.index, brief.goal).GoalRate();
    if (goal < kLeastGoalRate) return std::nullopt;
    const double miss = std::abs(gold - brief.goldRate) + std::abs(medal - brief.medalRate) +
                        kMissPerCardOfGrace / 2 * level->goldCardsLeft +
                        0.08 * std::max(0.0, std::log(kFairGoalRate / goal));
    return Fitting{std::move(*level), miss};
}

}  // namespace levels
