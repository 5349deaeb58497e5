#include "levels/plan/Brief.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levels/Dice.h"
#include "levels/play/Trial.h"
#include "levels/shapes/Stacking.h"

namespace levels {
namespace {

// The mean level of a track; those between two rows are interpolated.
struct Stage {
    int track;
    double medalRate, goldRate, cards, leastBronze;
};

constexpr Stage kStages[] = {
    {0, 0.998, 0.88, 21, 6},  {1, 0.99, 0.74, 25, 5},  {3, 0.975, 0.64, 27, 4.5},
    {9, 0.93, 0.53, 29, 3.5}, {20, 0.86, 0.42, 31, 3}, {33, 0.775, 0.32, 33, 3},
};

// The main tracks that the two bonus tracks are as hard as.
constexpr std::array<int, kBonusTracks> kBonusLikeTrack{4, 14};

// Above 0 is harder than the track's mean: a gentle start, easy and hard in turn, and a breather before the final.
constexpr std::array<double, kLevelsPerTrack> kRhythm{-1.0, 0.3,  -0.7, 0.6,  -0.5, 0.9,  -0.9, 0.5,  -0.4,
                                                      0.9,  -0.8, 0.6,  -0.4, 1.0,  -0.6, 0.7,  -1.0, 0.8};

// Each kind is met alone, and again two levels later, before it joins the others.
constexpr std::pair<int, Kind> kDebuts[] = {
    {10, Kind::Bomb}, {21, Kind::ExtraCards}, {31, Kind::StreakDoubler}, {41, Kind::Reveal}, {51, Kind::Shake},
};
constexpr int kFirstLevelWithTwoKinds = 73, kFirstLevelWithShownCards = 8;

Stage StageOf(Slot slot) {
    const int track = slot.isBonus() ? kBonusLikeTrack.at(slot.track() - kMainTracks) : slot.track();
    const Stage* next = std::ranges::find_if(kStages, [&](Stage stage) { return stage.track >= std::max(track, 1); });
    const Stage& last = *(next - 1);
    const double share = static_cast<double>(track - last.track) / (next->track - last.track);
    return {track, std::lerp(last.medalRate, next->medalRate, share), std::lerp(last.goldRate, next->goldRate, share),
            std::lerp(last.cards, next->cards, share), std::lerp(last.leastBronze, next->leastBronze, share)};
}

// One of each kind in every main track, a third of the track apart. The map's icon tutorial points at level 7.
std::optional<Kind> CollectibleOf(Slot slot) {
    if (slot.isBonus()) return std::nullopt;
    constexpr std::array kKinds{Kind::Coins, Kind::FreeWildCard, Kind::Sprint};
    constexpr std::array kFirstTrack{7, 13, 16};
    Dice dice(slot.track());
    for (int i = 0; i < 3; ++i) {
        const int place = slot.track() == 0 ? kFirstTrack.at(i) : 6 * i + dice.Between(2, 5);
        if (place == slot.place()) return kKinds.at((i + slot.track()) % 3);
    }
    return std::nullopt;
}

// Judged on the classic three peaks.
bool IsDemanding(const Goal& goal) {
    static const LevelFile peaks{{.bronceCardsLeft = 5}, "", Stack(Peak(4).Repeated(3, 3)).value()};
    return RunTrial(peaks, 300, 0, goal).GoalRate() < 0.2;
}

std::vector<Kind> SpecialCardsOf(Slot slot, Dice& dice) {
    // Bonus levels open while the first tracks are being played, and must not give a kind away.
    const int level = slot.isBonus() ? 10 + 4 * slot.number() : slot.number();
    std::vector<Kind> known;
    for (const auto& [debut, kind] : kDebuts) {
        if (level == debut || level == debut + 2) return {kind};
        if (level == debut + 1 && !slot.isBonus()) return {};
        if (level > debut) known.push_back(kind);
    }
    const int percent = slot.isFinal() || slot.isBonus() ? 100 : 8 * static_cast<int>(known.size());
    if (known.empty() || dice.Below(100) >= percent) return {};
    std::vector<Kind> kinds{dice.From(known)};
    if (level >= kFirstLevelWithTwoKinds && (slot.isFinal() || dice.OneIn(4))) {
        std::erase(known, kinds.front());
        kinds.push_back(dice.From(known));
    }
    return kinds;
}

}  // namespace

Brief BriefFor(Slot slot) {
    Dice dice(kLevels + slot.index);
    const Stage stage = StageOf(slot);
    const double beat = kRhythm.at(slot.place() - 1);
    const Goal goal = slot.isBonus() ? Goal{} : Goal::OfLevel(slot.number());
    const bool demanding = IsDemanding(goal);
    Brief brief{
        .slot = slot,
        .medalRate = stage.medalRate - beat * 0.25 * (1 - stage.medalRate),
        .goldRate = stage.goldRate - beat * 0.09,
        .cards = stage.cards + 2.5 * beat + (slot.isFinal() ? 3 : 0),
        .leastLeftForBronze = static_cast<int>(std::lround(stage.leastBronze)),
        .mostLeftForGold = stage.track < 3  ? 0
                           : slot.isFinal() ? 3
                                            : 2,
        .specialCards = SpecialCardsOf(slot, dice),
        // Seeing ahead is what helps most with a challenge that asks for a particular run.
        .showsCoveredCards = slot.index + 1 >= kFirstLevelWithShownCards && dice.OneIn(demanding ? 2 : 5),
        .goal = goal,
        .goalIsDemanding = demanding,
    };
    if (stage.track == 0) {
        // The first track grows from level to level more than it swings.
        const double along = static_cast<double>(slot.place()) / kLevelsPerTrack - 0.5;
        brief.goldRate = stage.goldRate - 0.2 * along - 0.04 * beat;
        brief.cards = stage.cards + 9 * along + beat;
    }
    if (const std::optional<Kind> collectible = CollectibleOf(slot)) brief.specialCards.push_back(*collectible);
    if (std::ranges::count(brief.specialCards, Kind::Reveal)) brief.showsCoveredCards = false;
    if (brief.goal.test == Goal::Test::ClearBoard) brief.mostLeftForGold = 0;
    return brief;
}

}  // namespace levels
