/*
 * Checks the committed level files against the level rules, the planner's output, simulated win
 * rates and the board that the running game builds. Several tests walk a Slot from 0 up to kLevels
 * and use its index in parallel vectors, so files, plan and rates must share one order. The
 * tutorial has its own recursive walk, which tries each playable order of its cards and reports
 * failures from inside the recursion.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "cardtable/CardRanks.h"
#include "challenges/ChallengeHandler.h"
#include "drive/TableView.h"
#include "engine/base/Content.h"
#include "levels/Files.h"
#include "levels/Reports.h"
#include "levels/plan/Planner.h"
#include "levels/play/Goal.h"
#include "support/RaceTest.h"

namespace {

using namespace levels;

std::vector<LevelFile> Committed() {
    return ReadLevels(engine::Content::root());
}

bool Holds(const LevelFile& level, Kind kind) {
    return std::ranges::count(level.cards, kind, &Placeholder::cardType) > 0;
}

using Levels = EngineTest;

TEST_F(Levels, KeepToTheRules) {
    EXPECT_THAT(CheckLevels(Committed()), testing::IsEmpty());
}

TEST_F(Levels, AreWhatTheToolMakesOfManyFamilies) {
    const std::vector<LevelFile> committed = Committed();
    const std::vector<PlannedLevel> planned = PlanLevels();
    std::set<std::string_view> families;
    std::map<std::pair<int, std::string_view>, int> usesInTrack;
    for (Slot slot{0}; slot.index < kLevels; ++slot.index) {
        const auto& [level, family] = planned.at(slot.index);
        // The written text is compared, so a difference in formatting or field order also counts.
        // The assertion stops at the first stale level.
        ASSERT_EQ(level.Write(), committed.at(slot.index).Write()) << "run: build/trotwell-levels make";
        families.insert(family);
        // A new map entry starts at 0 and is raised before the comparison, so a family's third use
        // within one track is what fails.
        EXPECT_LE((++usesInTrack[{slot.track(), family}]), 2) << slot.name();
        // The index test comes first because slot 0 has no predecessor to look up.
        EXPECT_TRUE(slot.index == 0 || family != planned.at(slot.index - 1).family) << slot.name();
    }
    EXPECT_GE(families.size(), 40u);
}

TEST_F(Levels, BringInTheSpecialCardsOneAtATime) {
    const std::vector<LevelFile> all = Committed();
    constexpr std::array kKinds{Kind::Bomb, Kind::ExtraCards, Kind::Reveal, Kind::Shake, Kind::StreakDoubler};
    for (const Kind kind : kKinds) {
        const auto holdsIt = [&](const LevelFile& level) { return Holds(level, kind); };
        ASSERT_GE(std::ranges::count_if(all, holdsIt), 30) << NameOf(kind);
        // The assertion above has already proved that a match exists, so the iterator can be
        // dereferenced.
        const LevelFile& debut = *std::ranges::find_if(all, holdsIt);
        // The debut level must hold its own kind and none of the other four. If the first level
        // with Shake also held a Bomb, the count would be 2.
        EXPECT_EQ(std::ranges::count_if(kKinds, [&](Kind other) { return Holds(debut, other); }), 1) << debut.name;
    }
    // The map's icon tutorial points at it.
    const auto firstPrize = std::ranges::find_if(all, [](const LevelGoals& level) {
        return level.containsGoldCard || level.containsWildCard || level.containsSprintCard;
    });
    EXPECT_EQ(firstPrize->name, "Level7");
}

TEST_F(Levels, GetSteadilyHarderYetCanBeWonAndPay) {
    const std::vector<Rates> rates = MeasureLevels(Committed(), 1000);
    for (Slot slot{0}; slot.index < kLevels; ++slot.index) {
        SCOPED_TRACE(slot.name());
        const Rates& level = rates.at(slot.index);
        EXPECT_GE(level.medal, 0.60);
        EXPECT_GE(level.gold, 0.12);
        if (slot.isBonus()) continue;
        // Bonus levels have left the loop by now, so the medal and gold floors bind them but this
        // one does not. Clearing the board must succeed in 12% of the trials, while other goals
        // get by with 2.5%.
        EXPECT_GE(level.challenge, Goal::OfLevel(slot.number()).test == Goal::Test::ClearBoard ? 0.12 : 0.025);
    }

    EXPECT_GE(MeanOfTrack(rates, 0).medal, 0.95);
    EXPECT_GE(MeanOfTrack(rates, 0).gold, 0.70);
    for (int track = 0; track < kTracks; ++track) {
        SCOPED_TRACE("track " + std::to_string(track + 1));
        const Rates mean = MeanOfTrack(rates, track);
        EXPECT_GT(mean.profit, 0);
        // Comparing tracks four apart leaves room for a small dip between neighbours. The last
        // four main tracks have no such partner, so they must land in a fixed band instead: 0.70
        // to 0.85 for medals and 0.25 to 0.45 for gold. Tracks from kMainTracks on need only a
        // profit.
        if (track + 4 < kMainTracks) {
            EXPECT_GT(mean.medal, MeanOfTrack(rates, track + 4).medal);
            EXPECT_GT(mean.gold, MeanOfTrack(rates, track + 4).gold);
        } else if (track < kMainTracks) {
            EXPECT_NEAR(mean.medal, 0.775, 0.075);
            EXPECT_NEAR(mean.gold, 0.35, 0.10);
        }
    }
}

// Follows every way of playing the tutorial's fixed cards, from the 6 and then from the 10.
void ExpectTutorialEnds(const LevelFile& level, CardSet left, int wasteRank, bool secondRun) {
    constexpr int kCardsFromBronzeAtTheEnd = 9;
    // This is tested before looking for moves, so a branch ends here even if cards could still be
    // played. With bronceCardsLeft at 5, for example, it ends when 14 cards are left.
    if (CountOf(left) - level.bronceCardsLeft == kCardsFromBronzeAtTheEnd) {
        EXPECT_TRUE(secondRun) << "the count is passed before the stock has been explained";
        return;
    }
    const CoverGraph graph(level.cards);
    bool stuck = true;
    ForEach(left, [&](int card) {
        // A card is free once none of the cards covering it remain. Returning here skips this
        // card, not the whole walk.
        if (graph.parents.at(card) & left) return;
        // With one card to go it does not matter which is played, as long as a fixed one fits.
        const bool lastCard = secondRun && CountOf(left) - level.bronceCardsLeft == kCardsFromBronzeAtTheEnd + 1;
        if (lastCard && level.cards.at(card).cardType != Kind::TutorialCard) return;
        // A fatal assertion in the lambda leaves just the lambda, so the remaining cards are still
        // visited.
        ASSERT_EQ(level.cards.at(card).cardType, Kind::TutorialCard) << "a card of chance is free";
        const int rank = level.cards.at(card).tutorialValue;
        if (!ranks::Fit(rank, wasteRank)) return;
        stuck = false;
        // The reduced set is passed by value, so the next sibling branch starts again from the
        // same cards.
        ExpectTutorialEnds(level, left & ~Only(card), rank, secondRun);
    });
    if (!stuck) return;
    // Being stuck is allowed once. Without this stop, a stuck second run would call itself again
    // with the same cards and the same rank.
    ASSERT_FALSE(secondRun) << "the second run ends too soon";
    ASSERT_LT(CountOf(left), std::ssize(level.cards)) << "there is no first run";
    // The second run continues with the cards that the first left behind; nothing is dealt back.
    ExpectTutorialEnds(level, left, 10, true);
}

TEST_F(Levels, TheTutorialEndsInItsSecondRunWhateverIsChosen) {
    const LevelFile level = ReadLevel(PathOf(engine::Content::root(), {0}));
    EXPECT_GE(std::ranges::count(level.cards, Kind::TutorialCard, &Placeholder::cardType), 9);
    // Only(n) is the single bit n, so subtracting 1 sets bits 0 to n - 1, which is the full board.
    // For 3 cards, 8 - 1 = 7 stands for cards 0, 1 and 2.
    ExpectTutorialEnds(level, Only(static_cast<int>(level.cards.size())) - 1, 6, false);
}

using LevelsInPlay = RaceTest;

TEST_F(LevelsInPlay, RealCardsCoverEachOtherAsTheToolComputed) {
    PrepareRacer();
    const std::vector<LevelFile> all = Committed();
    for (Slot slot{0}; slot.index < kLevels; ++slot.index) {
        drive::OpenRace(game(), slot.number() + (slot.isBonus() ? ChallengeHandler::bonusIDOffset : 0));
        const std::vector<Ref<Card>>& board = core().board;
        WaitUntil([&] { return !board.empty() && board.front()->stackID >= 0; }, "the cards to have started");

        std::vector<CardSet> parents(board.size());
        for (std::size_t card = 0; card < board.size(); ++card) {
            for (const Ref<Card>& parent : board[card]->parents) {
                // Turns each covering card into its position on the board, so that the sets use
                // the same numbering as CoverGraph. This works only if the game keeps the cards in
                // file order.
                parents[card] |= Only(static_cast<int>(std::ranges::find(board, parent) - board.begin()));
            }
        }
        EXPECT_EQ(parents, CoverGraph(all.at(slot.index).cards).parents) << slot.name();
    }
}

}  // namespace
