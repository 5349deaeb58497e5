/*
 * Puts single cards through taps, turns and rewinds on a small dealt table and checks how they end
 * up. Deal reads a layout text: a space starts a new stack, a slash the layer below, a plus sets
 * cards side by side in one layer, @ gives a tilt in degrees and ^ turns a covered card face up.
 * The tests act through taps or directly on the card, let frames or seconds pass, and then compare
 * both the card's state and its real rotation.
 */
#include <cmath>

#include "drive/TableView.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"

namespace {

using Cards = RaceTest;

// Whether it lies flat on that side, at that angle on screen.
testing::AssertionResult Lies(const Card& card, bool faceUp, float tilt = 0) {
    const Vec3 up = card.object().rotation() * Vec3{0, 1, 0}, away = card.object().rotation() * Vec3{0, 0, 1};
    // A turn of 20 degrees sends up to (-sin 20, cos 20), so negating x gives 20 back, and atan2
    // keeps the sign of -85.
    const float shownTilt = std::atan2(-up.x, up.y) * 180 / engine::kPi;
    if (card.isFaceUp == faceUp && std::abs(away.z - (faceUp ? 1.0f : -1.0f)) < 1e-4f &&
        std::abs(shownTilt - tilt) < 0.01f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "isFaceUp " << card.isFaceUp << ", facing " << away.z << ", tilt "
                                       << shownTilt;
}

TEST_F(Cards, ACardIsFreeAndTurnsUpWhenItsLastCoverLeaves) {
    Deal({.board = "7h+8h/9c@20/4d Qs/5c^", .waste = "6s"});
    EXPECT_TRUE(Lies(BoardCard("9c"), false, 20));
    EXPECT_TRUE(Lies(BoardCard("5c"), true));
    EXPECT_EQ(BoardCard("4d").parents.size(), 1u) << "only the next layer covers";

    Tap("5c");  // would fit, but is covered
    Tap("7h");
    Wait(1);
    EXPECT_EQ(WasteTop(), "7h");
    EXPECT_TRUE(Lies(BoardCard("9c"), false, 20));

    // 9c had two covers, and only with the second gone may it turn up; 4d then still lies under
    // 9c.
    Tap("8h");
    Wait(0.2f);
    EXPECT_TRUE(BoardCard("9c").isOnTop);
    EXPECT_TRUE(Lies(BoardCard("9c"), true, 20));
    EXPECT_TRUE(Lies(BoardCard("4d"), false));
}

TEST_F(Cards, ATurnTakesItsFramesAtAnyTilt) {
    Deal({.board = "2s/9c 3s/9d@-85", .waste = "6s"});
    for (const auto& [name, tilt] : {std::pair("9c", 0.0f), std::pair("9d", -85.0f)}) {
        Card& card = BoardCard(name);
        for (const auto& [flip, frames] : {std::pair(&Card::FlipFaceUpSlowly, 24), std::pair(&Card::FlipFaceDown, 8)}) {
            (card.*flip)();
            for (int frame = 1; frame < frames; ++frame) Step();
            // The flag is compared with itself, so only the rotation can differ: one frame before
            // its end the turn must still be visible.
            EXPECT_FALSE(Lies(card, card.isFaceUp, tilt)) << name;
            Step();
            EXPECT_TRUE(Lies(card, flip == &Card::FlipFaceUpSlowly, tilt)) << name;
        }
    }
}

TEST_F(Cards, TheLaterOfTwoOppositeTurnsWins) {
    Deal({.board = "2s/9c@40", .waste = "6s"});
    Card& card = BoardCard("9c");
    for (const auto flipUp : {&Card::FlipFaceUp, &Card::FlipFaceUpSlowly}) {
        // Breaks in at every point of the slow turn, from before its first frame to after its
        // 24th.
        for (int frames = 0; frames <= 24; ++frames) {
            (card.*flipUp)();
            for (int i = 0; i < frames; ++i) Step();
            card.FlipFaceDown();
            Wait(0.15f);
            ASSERT_TRUE(Lies(card, false, 40)) << frames;
        }
    }
}

TEST_F(Cards, InterruptedAnimationsLeaveNoCardAskew) {
    Deal({.board = "7h@-30/8c@25/Kd@50", .waste = "6s", .stock = "2c 2d"});
    Tap("7h 8c");
    Tap("Kd");  // in the middle of its turn, and it does not fit
    Wait(1);
    EXPECT_TRUE(Lies(BoardCard("Kd"), true, 50));

    // The two rewinds come one frame apart, so 7h starts home right after 8c.
    core().RewindLastMove(true);
    Step();
    core().RewindLastMove(true);
    Wait(0.2f);
    Draw();  // shakes the seven while it is flying home
    Wait(1.5f);
    EXPECT_TRUE(Lies(BoardCard("7h"), true, -30));
    EXPECT_TRUE(Lies(BoardCard("8c"), false, 25));
    EXPECT_TRUE(Lies(BoardCard("Kd"), false, 50));
    for (const Card& card : core().board) EXPECT_EQ(card.object().position(), card.startPosition);
}

TEST_F(Cards, StacksAreNumberedFromTheRightAndLayersFromTheTop) {
    Deal({.board = "2s/3s/4s 5s 6s+7s/8s", .waste = "Ks"});
    // Stack 0 is the one written last, 6s+7s/8s, whose deepest layer is 1; 2s/3s/4s is stack 2
    // with layers 0 to 2.
    const struct {
        const char* name;
        int stack, layer, deepest;
    } cases[]{{"7s", 0, 0, 1}, {"6s", 0, 0, 1}, {"8s", 0, 1, 1}, {"5s", 1, 0, 0}, {"2s", 2, 0, 2}, {"4s", 2, 2, 2}};
    for (const auto& [name, stack, layer, deepest] : cases) {
        const Card& card = BoardCard(name);
        EXPECT_EQ(std::tie(card.stackID, card.layerID, card.highestLayerIDInStack), std::tie(stack, layer, deepest))
            << name;
    }
}

TEST_F(Cards, EachKindShowsItsOwnFaceAndBack) {
    PrepareRacer();
    // Done before the deal, because the silver card is expected to show this very horseshoe.
    UserData::RemoveHorseShoe(7);
    Deal({.board = "Qd coinQ silver doubler sprint", .waste = "6s"});
    const struct {
        const char *name, *face, *back;
    } cases[]{{"Qd", "cards/diamond_12", "cards/back"},
              {"coinQ", "cards/coin_12", "cards/back_coin"},
              {"silver", "cards/horseshoe_7", "cards/back_special"},
              {"doubler", "cards/streak_doubler", "cards/back_special"},
              {"sprint", "cards/free_sprint", "cards/back_special"}};
    for (const auto& [name, face, back] : cases) {
        EXPECT_EQ(BoardCard(name).face->Get<SpriteRenderer>().sprite.name(), face);
        EXPECT_EQ(BoardCard(name).back->Get<SpriteRenderer>().sprite.name(), back);
    }
}

TEST_F(Cards, ATouchCountsOnceWhereItLandsAndOnlyWhileInputIsOn) {
    Deal({.board = "7h 8h 9h 10h", .waste = "6s"});
    core().DisableInputs();
    // A tap while input is off is dropped, not kept for later: 7h would fit the six but stays.
    Tap("7h");
    core().EnableInputs();
    Wait(0.2f);
    EXPECT_EQ(WasteTop(), "6s");

    game().Drag(*drive::TapPoint(BoardCard("7h")), *drive::TapPoint(BoardCard("8h")), 1);
    // 8h would fit the seven, so a drag that also counted at its end would leave 8h on top.
    EXPECT_EQ(WasteTop(), "7h");

    // Clicks that go down and up within one frame.
    for (const char* name : {"8h", "9h"}) {
        Input::MovePointer(Screen::FromWindowPoint(*drive::TapPoint(BoardCard(name))));
        Input::SetPointerDown(true);
        Input::SetPointerDown(false);
        Wait(1);
        EXPECT_EQ(WasteTop(), name);
    }
}

}  // namespace
