#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "gamescreen/GameUI.h"
#include "scenes/race/RaceParts.h"

namespace scenes::race {
namespace {

using namespace theme;

constexpr float kArrowY = kControlY + 119;
constexpr float kPointingUp = 180;

// The offer's middle, from the middle of the window as it is when the scene is built.
float MoreCardsX() {
    const float width = float(Screen::width()) * engine::Canvas::kHeight / float(Screen::height());
    return width / 2 + EndOfStockCorner().position.x;
}

Object& Arrow(Object& parent, std::string name, Vec2 from, float x, float y, float angle = 0) {
    return Pointer(parent, std::move(name), At(from, x, y, kArrowSize.x, kArrowSize.y), angle);
}

RichText& Banner(Object& parent, const std::string& name, Vec2 size, float textSize) {
    Object& rest = Group(parent, name + "Rest", At(anchor::kBottom, 0, kBannerBottom + size.y / 2));
    Object& banner = Panel(rest, name, "ui/tile_gold", At(0, 0, size.x, size.y)).object();
    return RichLabel(banner, "Text", "", Body(textSize), Fill(24, 6));
}

}  // namespace

void AddTutorials(GameUI& ui, Object& root) {
    // Under the cards, so that they stand out.
    Object& shade = Layer(root, "TutorialShadeCanvas", order::kTable + 1);
    ui.tutorialFader = Panel(shade, "tutorialFader", "ui/dim", Fill()).object();

    Object& hints = Group(ui.object(), "tutorial");
    ui.tutorialInfoText = Banner(hints, "tutorialInfoBanner", {1340, 88}, 36);
    ui.tutorialInfoBanner = ui.tutorialInfoText->object().parent();
    ui.tutorialInfoTextLarge = Banner(hints, "tutorialInfoBannerLarge", {1380, 128}, 42);
    ui.tutorialInfoBannerLarge = ui.tutorialInfoTextLarge->object().parent();

    ui.tutorialArrowMedal = Arrow(hints, "tutorialArrowMedal", anchor::kTop, -56, -150, kPointingUp);
    ui.tutorialArrowDailyReward =
        Arrow(hints, "tutorialArrowDailyReward", anchor::kTopRight, kHorseButtonX, kBarY - 112, kPointingUp);
    ui.tutorialArrowRewind =
        Arrow(RightWing(hints, "rightWing"), "tutorialArrowRewind", anchor::kBottom, kRewindX, kArrowY);
    ui.tutorialArrowPowerups = Arrow(hints, "tutorialArrowPowerups", anchor::kBottom, kHorseshoeX, kArrowY);
    // It stands over the offer in the end-of-stock panel, where the extra-cards step shows it, and the stack step moves
    // it over the deck at the same height. That is the deck's height, where the arrow hides part of the panel's caption
    // as it points at the offer: higher up, over the deck it would stand on the banner.
    ui.tutorialArrowStack = Arrow(hints, "tutorialArrowStack", anchor::kBottom, MoreCardsX(), kArrowY);
    // The screen places this one itself; its holder brings it into line with the others.
    Object& sprintHolder = Group(hints, "sprintArrowHolder", At(anchor::kBottom, -4, -26));
    ui.tutorialArrowSprint = Arrow(sprintHolder, "tutorialArrowSprint", anchor::kBottom, kSprintX, kArrowY);
    ui.tutorialArrowCard1 = Arrow(hints, "tutorialArrowCard1", anchor::kCentre, 0, 0);
    ui.tutorialArrowCard2 = Arrow(hints, "tutorialArrowCard2", anchor::kCentre, 0, 0);
}

}  // namespace scenes::race
