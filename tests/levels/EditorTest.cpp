/*
 * Applies named editing operations to levels held in memory and compares the results, then runs
 * the LevelEditor component in a scene. Without a usable layout the component must stay idle; in a
 * race it must play the level handed to it.
 */
#include "cardtable/LevelConfiguration.h"
#include "cardtable/LevelLayouts.h"
#include "cardtable/editor/LevelEditor.h"
#include "levels/Editing.h"
#include "levels/shapes/Stacking.h"
#include "support/RaceTest.h"

namespace {

using namespace levels;

using Editor = EngineTest;

TEST_F(Editor, EachButtonChangesItsCardAndNoOther) {
    // The card under test sits at index 1 and the bystander at index 0. A sideways step is 0.5 and
    // a vertical one 0.4, so Left and Up take (1.25, 0.5) to (0.75, 0.9). Mirror negates both x
    // and angle.
    const Placeholder card{.x = 1.25f, .y = 0.5f, .layer = 2, .angle = -15}, other{.x = -3};
    const std::pair<std::vector<std::string>, Placeholder> cases[] = {
        {{"MoveUp"}, {1.25f, 0.5f, 3, -15}},     {{"MoveDown"}, {1.25f, 0.5f, 1, -15}},
        {{"Left", "Up"}, {0.75f, 0.9f, 2, -15}}, {{"Right", "Down"}, {1.75f, 0.1f, 2, -15}},
        {{"Flip"}, {1.25f, 0.5f, 2, -15, true}}, {{"Flip", "Flip"}, card},
        {{"Mirror"}, {-1.25f, 0.5f, 2, 15}},     {{"Flip", "Mirror"}, {-1.25f, 0.5f, 2, 15, true}},
    };
    for (const auto& [operations, expected] : cases) {
        LevelFile level{.cards = {other, card}};
        for (const std::string& operation : operations) Edit(level, 1, operation);
        // Comparing the whole level, bystander included, is what shows that no other card was
        // touched.
        EXPECT_EQ(level.Write(), (LevelFile{.cards = {other, expected}}.Write())) << operations.back();
    }
}

TEST_F(Editor, KeepsTheLayersAboveZeroAndRefusesWhatIsNotThere) {
    LevelFile level{.cards = {{.x = 0}, {.x = 2}}};
    Edit(level, 0, "MoveDown");
    // Card 0 cannot go below layer 0, so the other card is raised to 1 instead, which still puts
    // card 0 beneath it.
    EXPECT_EQ(level.cards.at(0).layer, 0);
    EXPECT_EQ(level.cards.at(1).layer, 1);

    // Index 2 is one past the last of the two cards.
    EXPECT_THROW(Edit(level, 2, "Left"), std::invalid_argument);
    EXPECT_THROW(Edit(level, 0, "Sideways"), std::invalid_argument);
}

TEST_F(Editor, TheTestDriverDoesNothingWithoutALayout) {
    Scene::root().AddChild("LevelCard");
    Scene::root().AddChild(std::string(LevelLayouts::kObjectName));
    // The level object exists but is inactive, so it must not count as a selected layout.
    Scene::root().AddChild("Level3").SetActive(false);
    Scene::root().AddChild("TestDriver").Add<LevelEditor>();
    Wait(0.1f);
    EXPECT_FALSE(LevelEditor::levelSelected);
    EXPECT_EQ(Scene::loadCount(), 0);
}

using EditorInPlay = RaceTest;

TEST_F(EditorInPlay, TheTestDriverPlaysTheGivenFileAndNotTheBuiltOne) {
    for (const char* name : {"Level30", "BonusLevel2"}) {
        // A leftover value that starting the test race has to reset to 0.
        GameCore::autoPlaySessions = 3;
        // Peak(5) gives 5 + 4 + 3 + 2 + 1 = 15 cards, so the board size below tells this layout
        // from the one built under the same name.
        StartTestRace(game(), {{.bronceCardsLeft = 13, .silverCardsLeft = 1}, name, Stack(Peak(5)).value()});
        WaitForOpening();
        EXPECT_EQ(LevelEditor::debugSelectedLevel, name);
        EXPECT_EQ(GameCore::autoPlaySessions, 0);
        EXPECT_EQ(core().board.size(), 15u);
        EXPECT_EQ(core().levelConfiguration->bronceCardsLeft, 13);
    }
}

}  // namespace
