#include "challenges/ChallengeUI.h"
#include "challenges/UIChallengeCounter.h"
#include "challenges/UITimer.h"
#include "scenes/race/RaceParts.h"

namespace scenes::race {
namespace {

using namespace theme;

constexpr float kHeight = 58;
constexpr float kStatusX = 410;

UIChallengeCounter& AddCounter(Object& badge, std::string name, float x) {
    Object& object = Group(badge, std::move(name), At(x, 0));
    auto& counter = object.Add<UIChallengeCounter>();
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
    Object& badge = Group(canvas, "challengeUI", At(anchor::kBottom, -36, kTrayHeight + 18, 1080, kHeight));
    auto& ui = badge.Add<ChallengeUI>();
    ui.background1 = Panel(badge, "background1", "ui/plate", Fill()).object();
    Picture(ui.background1, "rosette", "prizes/rosette", At(anchor::kLeft, 34, -2, 64, 64));
    ui.background2 = Panel(badge, "background2", "ui/plate", At(kStatusX + 40, 0, 150, kHeight)).object();
    ui.challengeDescriptionText =
        RichLabel(badge, "challengeDescriptionText", "", Body(30, kInk, Align::Left), At(-92, 0, 744, kHeight + 8));

    ui.challengeCounter_single = AddCounter(badge, "challengeCounter_single", kStatusX + 50);
    ui.uiTimer_single = AddTimer(badge, "uiTimer_single", kStatusX + 50);
    ui.challengeCounter_group = AddCounter(badge, "challengeCounter_group", kStatusX - 76);
    ui.uiTimer_group = AddTimer(badge, "uiTimer_group", kStatusX + 54);

    const Place box = At(kStatusX + 80, 0, 44, 44);
    Image& frame = Picture(badge, "checkbox", "ui/circle", box);
    frame.color = kInk;
    Picture(frame.object(), "inside", "ui/circle", Fill(4, 4));
    ui.checkbox = frame.object();
    ui.checkbox_cross = Picture(badge, "checkbox_cross", "items/cross", At(box.position.x, 0, 50, 50)).object();

    ui.icon_trophy = Group(badge, "icon_trophy", At(kStatusX + 40, 0));
    Picture(ui.icon_trophy, "trophy", "items/trophy", At(-30, 0, 52, 52));
    ui.icon_trophy_text = Label(ui.icon_trophy, "icon_trophy_text", "", Headline(36), At(28, 0, 60, 50));
    return ui;
}

}  // namespace scenes::race
