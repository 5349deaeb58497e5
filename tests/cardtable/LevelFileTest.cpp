/*
 * Checks the text form of a level, the refusal of unplayable texts, and how level ids lead to
 * layouts. The first tests work on one sample text alone; the later ones open a race, because the
 * layouts are a component of its scene. Main levels have ids 1 to 612 and bonus levels 100001 to
 * 100036.
 */
#include <gmock/gmock.h>

#include "cardtable/LevelConfiguration.h"
#include "cardtable/LevelFile.h"
#include "cardtable/LevelLayouts.h"
#include "drive/TableView.h"
#include "engine/text/Strings.h"
#include "support/RaceTest.h"

namespace {

// Must be exactly what Write produces, with its spacing, key order, left-out defaults and last
// line break, and each piece that the cases below replace must occur in it.
constexpr std::string_view kSample =
    R"({"name": "Level7", "bronceCardsLeft": 8, "silverCardsLeft": 4, "goldCardsLeft": 1,
 "containsGoldCard": false, "containsWildCard": true, "containsSprintCard": false,
 "cards": [
  {"x": -0.5, "y": 1.7, "layer": 0},
  {"x": 0, "y": 1, "layer": 1, "angle": -15.5, "faceUp": true, "cardType": "Bomb"},
  {"x": 2.125, "y": 0, "layer": 2, "cardType": "TutorialCard", "tutorialValue": 14}]}
)";

TEST(LevelFile, ReadsEveryFieldAndWritesTheSameText) {
    const LevelFile level = LevelFile::Parse(kSample);
    EXPECT_EQ(LevelGoals(level), (LevelGoals{8, 4, 1, false, true, false}));
    EXPECT_THAT(level.cards,
                testing::ElementsAre(LevelFile::Placeholder{.x = -0.5f, .y = 1.7f},
                                     LevelFile::Placeholder{0, 1, 1, -15.5f, true, CardType::Type::Bomb},
                                     LevelFile::Placeholder{2.125f, 0, 2, 0, false, CardType::Type::TutorialCard, 14}));
    EXPECT_EQ(level.Write(), kSample);
}

TEST(LevelFile, SaysWhatMakesATextUnplayable) {
    std::string tooManyCards = R"("cards": [)";
    // With the sample's own three cards this makes 52, a whole deck, which leaves none for the
    // waste pile.
    for (int i = 0; i < 49; ++i) tooManyCards += R"({"x": 0, "y": 0, "layer": 0}, )";
    // Each case swaps one piece of the sample for a bad one and names a part of the message. The
    // layer 4294967298 is 2 to the power of 32 plus 2, which would pass as 2 if it were cut to 32
    // bits.
    const struct {
        std::string good, bad, complaint;
    } cases[]{
        {"]}", "", "JSON"},
        {R"("Level7")", "7", "name"},
        {R"("bronceCardsLeft": 8,)", "", "bronceCardsLeft"},
        {R"("goldCardsLeft": 1)", R"("goldCardsLeft": -1)", "goldCardsLeft"},
        {R"("containsWildCard": true)", R"("containsWildCard": "yes")", "containsWildCard"},
        {R"("cards": [)", R"("cards": [], "other": [)", "cards"},
        {R"("cards": [)", tooManyCards, "cards"},
        {R"("cards": [)", R"("cards": [3, )", "\"x\""},
        {"-0.5", "1e300", "\"x\""},
        {"1.7", "null", "\"y\""},
        {R"("layer": 2)", R"("layer": 4294967298)", "layer"},
        {R"("layer": 2)", R"("layer": 1.5)", "layer"},
        {"-15.5", "1e9", "angle"},
        {"Bomb", "Joker", "cardType"},
        {"14", "15", "tutorialValue"},
    };
    for (const auto& [good, bad, complaint] : cases) {
        const std::string text = engine::Replace(std::string(kSample), good, bad);
        EXPECT_THAT([&] { LevelFile::Parse(text); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(complaint)))
            << bad;
    }
}

using Layouts = RaceTest;

TEST_F(Layouts, EveryLevelIdFindsItsOwnFile) {
    Race(2);
    const auto& layouts = *Scene::FindComponent<LevelLayouts>();
    for (int id = 1; id <= 612; ++id) EXPECT_EQ(layouts.ForLevel(id)->name, "Level" + std::to_string(id));
    // Bonus numbers count from 1 and the list from 0, so 100001 is at index 0 and 100036 at 35.
    for (int n = 1; n <= 36; ++n) EXPECT_EQ(layouts.ForLevel(100000 + n).get(), layouts.bonusLayouts.at(n - 1).get());
    for (int n = 1; n <= 36; ++n) EXPECT_THAT(layouts.ForLevel(100000 + n)->name, testing::HasSubstr("Bonus"));
    for (const int id : {-1, 0, 613, 100000, 100037}) EXPECT_FALSE(layouts.ForLevel(id)) << id;
}

TEST_F(Layouts, AMissingOrMalformedFileIsLoggedByNameAndPlaysAsLevelOne) {
    PrepareRacer();
    for (const std::string path : {"levels/main/gone.json", "text/en.json"}) {
        ExpectError(path);
        drive::OpenRace(game(), 40);
        auto& layouts = Scene::FindComponent<LevelLayouts>()->layouts;
        // Level 40 lies at index 39. It is replaced after the race is opened but before the
        // opening reads it.
        layouts.at(39) = LevelLayout(path);
        WaitForOpening();
        EXPECT_EQ(core().board.size(), layouts.at(0)->cards.size());
        EXPECT_EQ(LevelGoals(*core().levelConfiguration), LevelGoals(*layouts.at(0)));
        EXPECT_EQ(TimesLogged(path), 1);
    }
}

}  // namespace
