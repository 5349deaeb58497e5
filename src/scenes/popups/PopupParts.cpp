/*
 * Supplies the pieces from which several popups are put together: a framed stage, a prize on show,
 * buttons with a glyph or a price, and a pill with a trophy count. Each function adds its objects
 * to the given parent and returns the part that the caller goes on to fill or bind. Callers find
 * other parts through parents and child names such as "view" and "Icon", so that structure has to
 * stay.
 */
#include "scenes/popups/PopupParts.h"

#include "scenes/effects/Effects.h"

namespace scenes::popups {

using namespace theme;

namespace {

// Takes that much off the two ends of a button's label.
void NarrowLabel(Button& button, float left, float right) {
    // Shifts the label by half the difference so that the other end stays put. A glyph's 64 and 8
    // make it 72 narrower and move it 28 to the right.
    Object& label = LabelOf(button).object();
    label.SetSizeDelta(label.sizeDelta() - Vec2{left + right, 0});
    label.SetAnchoredPosition(label.anchoredPosition() + Vec2{(left - right) / 2, 0});
}

}  // namespace

Object& Stage(Object& parent, const Place& place) {
    Object& stage = Group(parent, "stage", place);
    // Only children of the view are cropped. The frame comes after it and covers its edges, while
    // what callers add to the stage itself lies in front of the frame, uncropped.
    Object& view = Group(stage, "view", Fill(6, 6));
    view.clipsChildren = true;
    Backdrop(view, "enclosure", Sprite::Named("popups/enclosure"));
    Panel(stage, "frame", "popups/frame", Fill());
    return stage;
}

Object& Showcase(Object& parent, std::string_view sprite, const Place& place) {
    const float height = place.size.y;
    Object& stage = Stage(parent, place);
    // The rays are 1.7 times as wide as the stage is high, so they run past its top and bottom and
    // the view crops them.
    Sunburst(stage.Child("view"), "rays", At(0, 0, 1.7f * height, 1.7f * height));
    Object& prize = Picture(stage, "prize", sprite, At(0, -0.03f * height, height, 0.78f * height)).object();
    Particles(stage, "sparkles", Sparkles({height, 0.7f * height}));
    return prize;
}

Button& GlyphButton(Object& parent, std::string name, std::string_view term, std::string_view glyph, Tone tone,
                    const Place& place) {
    Button& button = TextButton(parent, std::move(name), Translate(term), tone, place);
    Picture(button.object(), "Icon", glyph, At(anchor::kLeft, 62, 4, 52, 52)).color = LabelOf(button).color;
    NarrowLabel(button, 64, 8);
    return button;
}

Text& AddFee(Button& button, std::string holderName, std::string textName) {
    NarrowLabel(button, 0, 184);
    Object& holder =
        Panel(button.object(), std::move(holderName), "ui/pill", At(anchor::kRight, -114, 4, 176, 72)).object();
    Picture(holder, "coin", "items/coin", At(anchor::kLeft, 38, 0, 56, 56));
    return Label(holder, std::move(textName), "", Headline(38, kCream), At(24, 1, 96, 52));
}

Text& TrophyPill(Object& parent, std::string holderName, std::string textName, const Place& place) {
    Object& pill = Panel(parent, std::move(holderName), "ui/pill", place).object();
    Picture(pill, "trophy", "items/trophy", At(anchor::kLeft, 46, 4, 76, 76));
    // The number gets what the trophy leaves: a pill 210 wide gives it 106. A pill must therefore
    // be wider than 104.
    return Label(pill, std::move(textName), "", Headline(40, kCream), At(30, 1, place.size.x - 104, 56));
}

}  // namespace scenes::popups
