/*
 * Turns the levels and their measured rates into fault lists, text tables and SVG sheets. The
 * track functions rely on slot order: a track is the run of kLevelsPerTrack entries from track *
 * kLevelsPerTrack, and an index into the levels fits the rates too. Tracks count from 0 in the
 * code and from 1 in the messages and the table of tracks.
 */
#include "levels/Reports.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "levels/Sheet.h"
#include "levels/Slot.h"
#include "levels/plan/Catalogue.h"

namespace levels {
namespace {

// The widths match those in Columns, seven characters each but eight for the challenge, so a
// change to one needs the other.
constexpr std::string_view kHeadings = "  cards  medal silver   gold  clear  chall. profit";

std::string Columns(const Rates& rates) {
    return fmt::format("{:7.1f}{:6.0f}%{:6.0f}%{:6.0f}%{:6.0f}%{:7.0f}%{:7.0f}", rates.cards, 100 * rates.medal,
                       100 * rates.silver, 100 * rates.gold, 100 * rates.cleared, 100 * rates.challenge, rates.profit);
}

// Cards left for bronze, silver and gold, such as 6/3/0.
std::string Medals(const LevelFile& level) {
    return fmt::format("{}/{}/{}", level.bronceCardsLeft, level.silverCardsLeft, level.goldCardsLeft);
}

// The profile remembers collectibles for each block of 18 level ids, and the bonus ids do not line up with a track.
void CheckCollectibles(const std::vector<LevelFile>& levels, int track, Faults& faults) {
    const auto first = levels.begin() + track * kLevelsPerTrack;
    // Each of the three kinds must come up once in a main track and not at all in a bonus track.
    const int wanted = track < kMainTracks ? 1 : 0;
    for (const auto flag :
         {&LevelFile::containsGoldCard, &LevelFile::containsWildCard, &LevelFile::containsSprintCard}) {
        const auto count = std::ranges::count(first, first + kLevelsPerTrack, true, flag);
        if (count != wanted) faults.push_back(fmt::format("track {}: {} of one collectible card", track + 1, count));
    }
}

}  // namespace

Faults CheckLevels(const std::vector<LevelFile>& levels) {
    Faults faults;
    std::map<std::vector<int>, std::string> arrangements;
    for (int index = 0; index < kLevels; ++index) {
        const LevelFile& level = levels.at(index);
        const std::string name = Slot{index}.name();
        Faults own = CheckLevel(level);
        if (level.name != name) own.push_back("it calls itself " + level.name);
        // try_emplace keeps the first level with an arrangement, so later copies are all reported
        // against that one.
        const auto [first, isNew] = arrangements.try_emplace(ArrangementOf(level.cards), name);
        if (!isNew) own.push_back("it is arranged like " + first->second);
        for (const std::string& fault : own) faults.push_back(name + ": " + fault);
    }
    for (int track = 0; track < kTracks; ++track) CheckCollectibles(levels, track, faults);
    return faults;
}

std::string TableOfTracks(const std::vector<Rates>& rates) {
    std::string table = fmt::format("track   {}   lowest medal, gold, challenge\n", kHeadings);
    for (int track = 0; track < kTracks; ++track) {
        const auto own = std::span(rates).subspan(track * kLevelsPerTrack, kLevelsPerTrack);
        // Finds the level with the lowest value of one field, then reads that field as a
        // percentage. A bonus track shows 0 for the challenge, since MeasureLevels leaves it at 0
        // there.
        const auto lowest = [&](double Rates::*rate) { return 100 * (std::ranges::min(own, {}, rate).*rate); };
        table += fmt::format("{:2} {:5}{}{:14.0f}%{:5.0f}%{:10.0f}%\n", track + 1, track < kMainTracks ? "" : "bonus",
                             Columns(MeanOfTrack(rates, track)), lowest(&Rates::medal), lowest(&Rates::gold),
                             lowest(&Rates::challenge));
    }
    return table;
}

std::string TableOfTrack(const std::vector<LevelFile>& levels, const std::vector<Rates>& rates, int track) {
    std::string table = fmt::format("{:12}{}  medals\n", "level", kHeadings);
    for (Slot slot{track * kLevelsPerTrack}; slot.track() == track; ++slot.index) {
        const LevelFile& level = levels.at(slot.index);
        table += fmt::format("{:12}{}  {:8}", level.name, Columns(rates.at(slot.index)), Medals(level));
        // The row ends with the level's special cards; standard and tutorial cards are left out.
        for (const Placeholder& card : level.cards) {
            if (card.cardType != Kind::Standard && card.cardType != Kind::TutorialCard) {
                table += fmt::format(" {}", NameOf(card.cardType));
            }
        }
        table += '\n';
    }
    return table;
}

std::string SheetOfTrack(const std::vector<LevelFile>& levels, int track) {
    std::vector<SheetCell> cells;
    for (const LevelFile& level : std::span(levels).subspan(track * kLevelsPerTrack, kLevelsPerTrack)) {
        cells.push_back({level.cards, fmt::format("{}: {} cards, {}", level.name, level.cards.size(), Medals(level))});
    }
    return DrawSheet(cells, 6);
}

std::string SheetOfFamily(const Family& family) {
    std::vector<Design> designs = DesignsOf(family);
    // Highest clear rate first. The stable sort keeps designs with equal rates in the order they
    // came in, so ties do not shuffle the sheet.
    std::ranges::stable_sort(designs, std::greater{}, &Design::clearRate);
    std::vector<SheetCell> cells;
    for (const Design& design : designs) {
        cells.push_back(
            {design.board, fmt::format("{} cards, {:.0f}% cleared", design.board.size(), 100 * design.clearRate)});
    }
    return DrawSheet(cells, 10);
}

}  // namespace levels
