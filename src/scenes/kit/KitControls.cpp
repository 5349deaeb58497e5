/*
 * Builds the controls that a player presses or types into, from the panels, pictures and labels of
 * the kit. The picture comes first, sized by the place or by a standard size, and the component
 * that reacts is added to the same object. Type and icons are then measured from the size the
 * object really got. A Tone picks both the sprite's suffix and the ink of what stands on it.
 */
#include <array>

#include "engine/ui/InputField.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

struct ToneLook {
    std::string_view suffix;
    Color ink;
};

// The rows must stay in the order of Tone, whose value is the index. A tone without a row makes
// at() throw.
const ToneLook& LookOf(Tone tone) {
    static constexpr std::array<ToneLook, 5> kLooks{{{"green", theme::kCream},
                                                     {"red", theme::kCream},
                                                     {"gold", theme::kInk},
                                                     {"blue", theme::kCream},
                                                     {"cream", theme::kGreen}}};
    return kLooks.at(std::size_t(tone));
}

// Steps in only when neither side is given; with one side given, Panel works out the other from
// the sprite.
Place OrSized(Place place, Vec2 size) {
    if (place.anchorMin == place.anchorMax && place.size == Vec2{}) place.size = size;
    return place;
}

// A button's face lies above its middle, because its lip and shadow are part of the picture.
Place OnTheFace(Place place) {
    place.position.y += 4;
    return place;
}

}  // namespace

Button& TextButton(Object& parent, std::string name, std::string label, Tone tone, const Place& place) {
    const ToneLook& look = LookOf(tone);
    Object& button =
        Panel(parent, std::move(name), "ui/button_" + std::string(look.suffix), OrSized(place, {340, 104})).object();
    // The standard height of 104 gives 41.6. Below a height of 65 the smallest text size takes
    // over.
    const float size = std::max(0.4f * button.size().y, theme::kSmallestText);
    RichLabel(button, "Text", std::move(label), theme::Headline(size, look.ink), OnTheFace(Fill(24, 12)));
    return button.Add<Button>();
}

Button& RoundButton(Object& parent, std::string name, std::string_view icon, Tone tone, const Place& place) {
    const ToneLook& look = LookOf(tone);
    Button& button =
        PictureButton(parent, std::move(name), "ui/round_" + std::string(look.suffix), OrSized(place, {104, 104}));
    const bool isGlyph = icon.starts_with("icons/");
    const Vec2 size = button.object().size();
    // On a button 104 high a glyph is about 56 units and an item about 67.
    const float side = size.y * (isGlyph ? 0.54f : 0.64f);
    Image& picture = Picture(button.object(), "Icon", icon, At(0, 0.02f * size.y, side, side));
    // Gold and cream buttons tint their glyphs with the darker ink. Pictures of items keep their
    // own colours.
    if (isGlyph && look.ink != theme::kCream) picture.color = look.ink;
    return button;
}

Button& PictureButton(Object& parent, std::string name, std::string_view sprite, const Place& place) {
    return Picture(parent, std::move(name), sprite, place).object().Add<Button>();
}

Button& PressArea(Object& parent, std::string name, const Place& place) {
    return Group(parent, std::move(name), place).Add<Button>();
}

Toggle& Switch(Object& parent, std::string name, const Place& place) {
    Object& object = Group(parent, std::move(name), OrSized(place, {152, theme::kSmallestTarget}));
    Object& onLook = Picture(object, "on", "ui/switch_on", Fill()).object();
    Object& offLook = Picture(object, "off", "ui/switch_off", Fill()).object();
    auto& toggle = object.Add<Toggle>();
    toggle.onLook = onLook;
    toggle.offLook = offLook;
    // Comes after both looks are connected, so that the toggle starts with them in hand.
    toggle.SetIsOn(false, false);
    return toggle;
}

InputField& Field(Object& parent, std::string name, const Place& place) {
    Object& object = Panel(parent, std::move(name), "ui/field", OrSized(place, {480, theme::kSmallestTarget})).object();
    auto& field = object.Add<InputField>();
    field.showsPress = false;
    field.label = Label(object, "Text", "", theme::Body(38, theme::kInk, theme::Align::Left), Fill(24, 8));
    field.label->style.wrap = false;
    return field;
}

RichText& LabelOf(const engine::Component& piece) {
    // Needs a direct child "Text" that holds a RichText. For a ribbon, pass a component of the
    // ribbon object, not the RichText that Ribbon returns, which is that child itself.
    return piece.object().Child("Text").Get<RichText>();
}

}  // namespace scenes
