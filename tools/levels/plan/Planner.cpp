#include "levels/plan/Planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

#include "levels/Parallel.h"
#include "levels/Rules.h"
#include "levels/plan/Fitting.h"
#include "levels/plan/Tutorial.h"

namespace levels {
namespace {

constexpr std::size_t kShortlist = 6, kRounds = 10;
constexpr int kAuditionDeals = 200, kFinalDeals = 1200;
// A family rests for this many levels at least.
constexpr int kRest = 14;
// And for this many tracks between two of its finals.
constexpr int kRestOfFinals = 11;

// Fewer free cards at the start make a slow race, which is welcome only now and then.
constexpr int kComfortableOpening = 5;

// What everybody sees is chosen by hand: the first track, from plain shapes to fanciful ones, and the next finals.
constexpr std::array<std::string_view, kLevelsPerTrack> kFirstTrack{
    "peaks", "mountains", "hammock", "diamonds", "pyramid",   "bunting",   "parasols", "columns",    "fans",
    "wall",  "sunrise",   "teeth",   "rainbow",  "butterfly", "haystacks", "podium",   "racecourse", "horseshoe"};
constexpr std::array<std::string_view, 6> kFirstFinals{"horseshoe", "horse",   "cup",
                                                       "peacock",   "rosette", "starting gate"};

constexpr std::string_view kLastFinal = "cup";

// How much of the way from a board's plain clear rate to 1 a brief's special cards are likely to add.
double LiftOf(const Brief& brief) {
    double lift = brief.showsCoveredCards ? 0.04 : 0;
    for (const Kind kind : brief.specialCards) {
        if (kind != Kind::Coins) lift += kind == Kind::Bomb || kind == Kind::ExtraCards ? 0.25 : 0.08;
    }
    return lift;
}

// How far from the brief a design is likely to play, without trying it.
double GuessMiss(const Design& design, const Brief& brief) {
    const double gold = design.clearRate + LiftOf(brief) * std::min(1 - design.clearRate, 1.5 * design.clearRate);
    const double excess = gold - brief.goldRate;
    // Too hard a board can be given grace; too easy a one cannot be helped.
    const double miss = excess > 0 || !brief.mostLeftForGold ? std::abs(excess) : -0.7 * excess;
    if (!brief.goalIsDemanding) return miss;
    if (brief.goal.test == Goal::Test::BeforeAnyDraw) return miss + 0.04 * std::max(0, 11 - design.openCards);
    return miss + 0.45 * (1 - design.longStreakRate);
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
        int uses = 0, lastUse = -kLevels, lastFinal = -kLevels;
    };
    struct Entry {
        const Design* design;
        double drawback, guessedMiss;
    };

    bool MayUse(const Family& family, Slot slot) const;
    double Drawback(const Candidate& candidate, const Brief& brief) const;
    std::vector<Entry> Ranking(const Brief& brief) const;
    bool Audition(std::span<const Entry> shortlist, const Brief& brief, double tolerance);
    void Fill(Slot slot);
    void Adopt(LevelFile level, const Family& family);

    std::map<std::string_view, Shelf> shelves;
    std::map<int, int> lastUseOfFlank;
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
    Adopt(TutorialLevel(), *std::ranges::find(AllFamilies(), kFirstTrack.front(), &Family::name));
    for (int index = 1; index < kLevels; ++index) Fill({index});
    return std::move(levels);
}

bool Planner::MayUse(const Family& family, Slot slot) const {
    if (slot.track() == 0) return family.name == kFirstTrack.at(slot.index);
    if (slot.isFinal() && slot.track() == kMainTracks - 1) return family.name == kLastFinal;
    // The first finals' pictures are kept back until then.
    for (int track = slot.track(); track < std::ssize(kFirstFinals); ++track) {
        if (family.name == kFirstFinals.at(track)) return track == slot.track() && slot.isFinal();
    }
    if (slot.isFinal() && (slot.track() < std::ssize(kFirstFinals) || !family.showPiece)) return false;
    if (slot.track() == kMainTracks - 1 && family.name == kLastFinal) return false;
    const Shelf& shelf = shelves.at(family.name);
    if (slot.isFinal() && slot.track() - shelf.lastFinal <= kRestOfFinals) return false;
    return slot.index - shelf.lastUse > kRest;
}

// What speaks against a design however it plays: that it looks familiar, or is too large, too small or too narrow.
double Planner::Drawback(const Candidate& candidate, const Brief& brief) const {
    const Design& design = candidate.design;
    const Shelf& shelf = shelves.at(design.family->name);
    const int now = brief.slot.index;
    const double meanUses = static_cast<double>(now) / static_cast<double>(shelves.size());
    const double wear = 0.025 * (shelf.uses - meanUses) + 2.5 / (now - shelf.lastUse);
    const auto lastFlank = lastUseOfFlank.find(design.flankStyle);
    const double flankWear = lastFlank == lastUseOfFlank.end() ? 0 : 0.03 + 0.6 / (now - lastFlank->second);
    const double size = std::abs(static_cast<double>(design.board.size()) - brief.cards);
    // The first track teaches, so there it matters more that a board is small and open.
    const bool teaches = brief.slot.track() == 0;
    const int opening = kComfortableOpening + (teaches ? 1 : 0);
    return wear + flankWear + 0.25 * candidate.likeness * candidate.likeness * candidate.likeness +
           (teaches                ? 0.04
            : brief.slot.isFinal() ? 0.016
                                   : 0.008) *
               size +
           0.03 * std::max(0, opening - design.openCards);
}

std::vector<Planner::Entry> Planner::Ranking(const Brief& brief) const {
    const auto promise = [](const Entry& entry) { return entry.drawback + entry.guessedMiss; };
    std::vector<Entry> ranking;
    for (const Family& family : AllFamilies()) {
        if (!MayUse(family, brief.slot)) continue;
        std::vector<Entry> own;
        for (const Candidate& candidate : shelves.at(family.name).candidates) {
            if (candidate.spent) continue;
            own.push_back({&candidate.design, Drawback(candidate, brief), GuessMiss(candidate.design, brief)});
        }
        std::ranges::stable_sort(own, {}, promise);
        // A shortlist should offer different families.
        for (std::size_t i = 0; i < own.size(); ++i) own[i].guessedMiss += 0.02 * static_cast<double>(i);
        ranking.insert(ranking.end(), own.begin(), own.end());
    }
    std::ranges::stable_sort(ranking, {}, promise);
    return ranking;
}

bool Planner::Audition(std::span<const Entry> shortlist, const Brief& brief, double tolerance) {
    std::vector<std::pair<double, std::size_t>> costs(shortlist.size());
    InParallel(costs.size(), [&](std::size_t i) {
        const std::optional<Fitting> fitting = Fit(*shortlist[i].design, brief, kAuditionDeals, tolerance);
        costs[i] = {fitting ? fitting->miss + shortlist[i].drawback : HUGE_VAL, i};
    });
    std::ranges::sort(costs);
    for (const auto& [cost, i] : costs) {
        if (cost == HUGE_VAL) break;
        const Design& design = *shortlist[i].design;
        if (std::optional<Fitting> fitting = Fit(design, brief, kFinalDeals, tolerance)) {
            if (design.flankStyle) lastUseOfFlank[design.flankStyle] = brief.slot.index;
            Adopt(std::move(fitting->level), *design.family);
            return true;
        }
    }
    return false;
}

void Planner::Fill(Slot slot) {
    const Brief brief = BriefFor(slot);
    const std::vector<Entry> ranking = Ranking(brief);
    // Each round looks further down the ranking, and asks less.
    for (std::size_t round = 1; round <= kRounds; ++round) {
        const double tolerance = (slot.track() == 0 ? 0.15 : 0.06) + 0.03 * static_cast<double>(round);
        const std::size_t end = std::min(round * round * kShortlist, ranking.size());
        for (std::size_t first = 0; first < end; first += kShortlist) {
            if (Audition(std::span(ranking).subspan(first, std::min(kShortlist, end - first)), brief, tolerance))
                return;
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
    const Slot slot{static_cast<int>(levels.size())};
    shelf.lastUse = slot.index;
    if (slot.isFinal()) shelf.lastFinal = slot.track();
    levels.push_back({std::move(level), family.name});
}

}  // namespace

std::vector<PlannedLevel> PlanLevels() {
    return Planner().Run();
}

}  // namespace levels
