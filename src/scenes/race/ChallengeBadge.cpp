/*
 * Builds the strip that displays a challenge: a gold-rimmed plate with a rosette and a
 * description, and a smaller plate over its right end for counters, timers, a checkbox and a
 * trophy. AddChallengeBadge puts the ChallengeUI component on the badge first, then builds the
 * pieces and stores references to them in it. Several of the displays on the right are laid over
 * the same spot and none is switched off here, so choosing between them is left to the users of
 * those references.
 */
#include "challenges/ChallengeUI.h"
#include "challenges/UIChallengeCounter.h"
#include "challenges/UITimer.h"
#include "scenes/race/RaceParts.h"

namespace scenes::race {
namespace {

using namespace theme;

constexpr float kHeight = 58;
constexpr float kStatusX = 384;

// The rim reaches 3 units beyond the place and the face stops 1 unit inside it, which leaves a
// gold border 4 wide. The face has to be added second, because later children are drawn over
// earlier ones.
Object& RimmedPlate(Object& badge, std::string name, const Place& place) {
    Object& plate = Group(badge, std::move(name), place);
    Panel(plate, "rim", "ui/plate", Fill(-3, -3)).color = kGold;
    Panel(plate, "face", "ui/plate", Fill(1, 1));
    return plate;
}

UIChallengeCounter& AddCounter(Object& badge, std::string name, float x) {
    Object& object = Group(badge, std::move(name), At(x, 0));
    auto& counter = object.Add<UIChallengeCounter>();
    // The left number is right-aligned in a box from -50 to -6 and the right one left-aligned from
    // -4 to 56, so both close up on the middle whatever their length. The small and big variants
    // share these boxes and differ only in type size, 36 against 32.
    const auto count = [&](std::string label, float size) -> Text& {
        return Label(object, std::move(label), "", Headline(size, kRed, Align::Right), At(-28, 0, 44, 50));
    };
    const auto target = [&](std::string label, float size) -> Text& {
        return Label(object, std::move(label), "", Headline(size, kInk, Align::Left), At(26, 0, 60, 50));
    };
    counter.textX_small = count("textX_small", 36);
    counter.textY_small = target("textY_small", 36);
    counter.textX_big = count("textX_big", 32);
    counter.textY_big = target("textY_big", 32);
    return counter;
}

UITimer& AddTimer(Object& badge, std::string name, float x) {
    Object& object = Group(badge, std::move(name), At(x, 0));
    auto& timer = object.Add<UITimer>();
    timer.timerText1 = Label(object, "timerText1", "", Headline(30, kBlue), At(-32, 0, 52, 50));
    Label(object, "colon", ":", Headline(30, kBlue), At(0, 2, 14, 50));
    timer.timerText2 = Label(object, "timerText2", "", Headline(30, kBlue), At(32, 0, 52, 50));
    return timer;
}

}  // namespace

// A strip along the tray's upper edge, between the piles and the board.
ChallengeUI& AddChallengeBadge(Object& canvas) {
    Object& badge = KeepAt(Group(canvas, "challengeUI"), [] {
        // With no spread the centre is (-598 + 526) / 2 = -36; with the spread of 72 it is 0. The
        // height of 58 around 254 covers 225 to 283, which ends just under the board's lower edge
        // at 284.
        return At(anchor::kBottom, (kTrayLeft + kTrayRight + TraySpread()) / 2, kTrayHeight + 18, 1030, kHeight);
    });
    auto& ui = badge.Add<ChallengeUI>();
    ui.background1 = RimmedPlate(badge, "background1", Fill());
    Picture(ui.background1, "rosette", "prizes/rosette", At(anchor::kLeft, 34, -2, 64, 64));
    ui.background2 = RimmedPlate(badge, "background2", At(kStatusX + 40, 0, 160, kHeight));
    ui.challengeDescriptionText =
        RichLabel(badge, "challengeDescriptionText", "", Body(30, kInk, Align::Left), At(-90, 0, 700, kHeight + 8));

    ui.challengeCounter_single = AddCounter(badge, "challengeCounter_single", kStatusX + 50);
    ui.uiTimer_single = AddTimer(badge, "uiTimer_single", kStatusX + 50);
    // The group pair stands side by side: the counter ends at 308 + 56 = 364 and the timer begins
    // at 438 - 58 = 380. The single pair above shares one centre, 434, and would overlap if both
    // were shown.
    ui.challengeCounter_group = AddCounter(badge, "challengeCounter_group", kStatusX - 76);
    ui.uiTimer_group = AddTimer(badge, "uiTimer_group", kStatusX + 54);

    const Place box = At(kStatusX + 80, 0, 44, 44);
    Image& frame = Picture(badge, "checkbox", "ui/circle", box);
    frame.color = kInk;
    Picture(frame.object(), "inside", "ui/circle", Fill(4, 4));
    ui.checkbox = frame.object();
    // The cross is a child of the badge, not of the checkbox, so each can be switched without the
    // other. Taking x from the box keeps them concentric.
    ui.checkbox_cross = Picture(badge, "checkbox_cross", "items/cross", At(box.position.x, 0, 50, 50)).object();

    ui.icon_trophy = Group(badge, "icon_trophy", At(kStatusX + 40, 0));
    Picture(ui.icon_trophy, "trophy", "items/trophy", At(-30, 0, 52, 52));
    ui.icon_trophy_text = Label(ui.icon_trophy, "icon_trophy_text", "", Headline(36), At(28, 0, 60, 50));
    return ui;
}

}  // namespace scenes::race
