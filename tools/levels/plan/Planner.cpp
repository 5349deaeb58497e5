#include "levels/plan/Planner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "levels/Parallel.h"
#include "levels/Rules.h"
#include "levels/plan/Fitting.h"
#include "levels/plan/Tutorial.h"

namespace levels {
namespace {

constexpr std::size_t kShortlist = 6;
constexpr int kAuditionDeals = 200, kFinalDeals = 1200;
// A family rests for this many levels at least.
constexpr int kRest = 14;

// Fewer free cards at the start make a slow race, which is welcome only now and then.
constexpr int kComfortableOpening = 5;

// The finals of the first tracks, which everybody sees. Later ones are chosen among the show pieces.
constexpr std::string_view kFirstFinals[] = {"horseshoe", "cup", "peacock", "starting gate", "rosette", "horse"};

// How much of the way from a board's plain clear rate to 1 a brief's special cards are likely to add.
double LiftOf(const Brief& brief) {
    double lift = brief.showsCoveredCards ? 0.04 : 0;
    for (const Kind kind : brief.specialCards) {
        if (kind != Kind::Coins) lift += kind == Kind::Bomb || kind == Kind::ExtraCards ? 0.25 : 0.08;
    }
    return lift;
}

// The share of cards that lie at about the same place in both boards.
double Likeness(const Board& a, const Board& b) {
    const auto shared = std::ranges::count_if(a, [&](const Placeholder& card) {
        return std::ranges::any_of(b, [&](const Placeholder& other) {
            return std::abs(card.x - other.x) < 0.3 && std::abs(card.y - other.y) < 0.3;
        });
    });
    return static_cast<double>(shared) / static_cast<double>(std::max(a.size(), b.size()));
}

// Fills the slots in order. For each it tries out the few designs that look most promising, and takes the one that
// plays closest to the brief and is least like what the player has seen.
class Planner {
public:
    Planner();

    std::vector<PlannedLevel> Run();

private:
    struct Candidate {
        Design design;
        double likeness = 0;  // to the closest level of its family so far
        bool spent = false;   // its arrangement is in use
    };
    struct Shelf {
        std::vector<Candidate> candidates;
        int uses = 0, lastUse = -kLevels;
    };
    struct Entry {
        const Candidate* candidate;
        double staleness, guess;
    };

    bool MayUse(const Family& family, Slot slot) const;
    std::vector<Entry> Ranking(const Brief& brief) const;
    void Fill(Slot slot);
    void Adopt(LevelFile level, const Family& family);

    std::map<std::string_view, Shelf> shelves;
    std::vector<PlannedLevel> levels;
};

Planner::Planner() {
    const std::vector<Family>& families = AllFamilies();
    std::vector<std::vector<Design>> designs(families.size());
    InParallel(families.size(), [&](std::size_t i) { designs[i] = DesignsOf(families[i]); });
    for (std::size_t i = 0; i < families.size(); ++i) {
        Shelf& shelf = shelves[families[i].name];
        for (Design& design : designs[i]) shelf.candidates.push_back({std::move(design)});
    }
}

std::vector<PlannedLevel> Planner::Run() {
    Adopt(TutorialLevel(), *std::ranges::find(AllFamilies(), "peaks", &Family::name));
    for (int index = 1; index < kLevels; ++index) Fill({index});
    return std::move(levels);
}

bool Planner::MayUse(const Family& family, Slot slot) const {
    if (slot.track() < std::ssize(kFirstFinals)) {
        const bool isTheFinal = family.name == kFirstFinals[slot.track()];
        if (isTheFinal || slot.isFinal()) return isTheFinal && slot.isFinal();
    }
    return slot.index - shelves.at(family.name).lastUse > kRest && (family.showPiece || !slot.isFinal());
}

std::vector<Planner::Entry> Planner::Ranking(const Brief& brief) const {
    const double lift = LiftOf(brief);
    const double meanUses = static_cast<double>(levels.size()) / static_cast<double>(shelves.size());
    std::vector<Entry> ranking;
    for (const Family& family : AllFamilies()) {
        if (!MayUse(family, brief.slot)) continue;
        const Shelf& shelf = shelves.at(family.name);
        const double wear = 0.03 * (shelf.uses - meanUses) + 2.5 / (brief.slot.index - shelf.lastUse);
        std::vector<Entry> own;
        for (const Candidate& candidate : shelf.candidates) {
            if (candidate.spent) continue;
            const Design& design = candidate.design;
            const double size = std::abs(static_cast<double>(design.board.size()) - brief.cards);
            const double narrowness = 0.03 * std::max(0, kComfortableOpening - design.openCards);
            const double staleness = wear + 0.25 * std::pow(candidate.likeness, 3) + 0.008 * size + narrowness;
            const double gold = design.clearRate + lift * std::min(1 - design.clearRate, 1.5 * design.clearRate);
            const double excess = gold - brief.goldRate;
            // Too hard a board can be given grace; too easy a one cannot be helped.
            own.push_back(
                {&candidate, staleness, excess > 0 || !brief.mostLeftForGold ? std::abs(excess) : -excess * 0.6});
        }
        std::ranges::stable_sort(own, {}, [](const Entry& entry) { return entry.staleness + entry.guess; });
        // A shortlist should offer different families.
        for (std::size_t i = 0; i < own.size(); ++i) own[i].guess += 0.02 * static_cast<double>(i);
        ranking.insert(ranking.end(), own.begin(), own.end());
    }
    std::ranges::stable_sort(ranking, {}, [](const Entry& entry) { return entry.staleness + entry.guess; });
    return ranking;
}

void Planner::Fill(Slot slot) {
    const Brief brief = BriefFor(slot);
    const std::vector<Entry> ranking = Ranking(brief);
    for (std::size_t first = 0; first < ranking.size(); first += kShortlist) {
        std::vector<std::pair<double, std::size_t>> costs(std::min(kShortlist, ranking.size() - first));
        InParallel(costs.size(), [&](std::size_t i) {
            const Entry& entry = ranking[first + i];
            const std::optional<Fitting> fitting = Fit(entry.candidate->design, brief, kAuditionDeals);
            costs[i] = {fitting ? fitting->miss + entry.staleness : HUGE_VAL, first + i};
        });
        std::ranges::sort(costs);
        for (const auto& [cost, entry] : costs) {
            if (cost == HUGE_VAL) break;
            const Design& design = ranking[entry].candidate->design;
            if (auto fitting = Fit(design, brief, kFinalDeals)) return Adopt(std::move(fitting->level), *design.family);
        }
    }
    throw std::runtime_error("no board is left that suits " + slot.name());
}

void Planner::Adopt(LevelFile level, const Family& family) {
    const std::vector<int> arrangement = ArrangementOf(level.cards);
    for (auto& [name, shelf] : shelves) {
        for (Candidate& candidate : shelf.candidates) candidate.spent |= candidate.design.arrangement == arrangement;
    }
    Shelf& shelf = shelves.at(family.name);
    for (Candidate& candidate : shelf.candidates) {
        candidate.likeness = std::max(candidate.likeness, Likeness(candidate.design.board, level.cards));
    }
    ++shelf.uses;
    shelf.lastUse = static_cast<int>(levels.size());
    levels.push_back({std::move(level), family.name});
}

}  // namespace

std::vector<PlannedLevel> PlanLevels() {
    return Planner().Run();
}

}  // namespace levels
