#pragma once

// The pieces that the builders make their screens from. Each adds one named child to a parent and returns it.
// Lengths are canvas units and y is up; a canvas is 1080 high and from 1440 to 2560 wide.

#include "engine/Names.h"
#include "engine/text/Localization.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Theme.h"
#include "toolkit/PopupOpening.h"

class Fader;

namespace scenes {

using engine::Translate;

namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Where a piece goes in its parent: its centre, measured from its anchor, and its size.
// A piece that is given no size takes its natural one.
struct Place {
    Vec2 anchorMin = anchor::kCentre, anchorMax = anchor::kCentre;
    Vec2 position, size;
};

constexpr Place At(Vec2 from, float x, float y, float width = 0, float height = 0) {
    return {from, from, {x, y}, {width, height}};
}
constexpr Place At(float x, float y, float width = 0, float height = 0) {
    return At(anchor::kCentre, x, y, width, height);
}
// Over the whole parent, less a margin.
constexpr Place Fill(float marginX = 0, float marginY = 0) {
    return {{0, 0}, {1, 1}, {}, {-2 * marginX, -2 * marginY}};
}
// As wide as the parent, with its centre y from the anchor's height.
constexpr Place Across(Vec2 from, float y, float height) {
    return {{0, from.y}, {1, from.y}, {0, y}, {0, height}};
}

void Put(Object& object, const Place& place);

// --- Structure

Camera& MainCamera(Object& root);
Object& Layer(Object& root, std::string name, int order);  // a canvas
Object& Group(Object& parent, std::string name, const Place& place = Fill());
// Groups that line their active children up.
Object& Row(Object& parent, std::string name, float spacing, const Place& place);
Object& Column(Object& parent, std::string name, float spacing, const Place& place);
Object& Grid(Object& parent, std::string name, int columns, Vec2 spacing, const Place& place);
// With its child "content", that long; a LayoutGroup with fitsContent can size the content instead.
ScrollView& HorizontalScroller(Object& parent, std::string name, float contentWidth, const Place& place);
ScrollView& VerticalScroller(Object& parent, std::string name, float contentHeight, const Place& place);

// --- Things to look at

// Keeps its proportions inside the place.
Image& Picture(Object& parent, std::string name, std::string_view sprite, const Place& place = {});
// Stretched over the place: a nine-slice panel, pill or plate, or "ui/white" with a colour.
Image& Panel(Object& parent, std::string name, std::string_view sprite, const Place& place);
// Covers the whole parent, cropped at the sides.
Image& Backdrop(Object& parent, std::string name, Sprite sprite);
Text& Label(Object& parent, std::string name, std::string text, const engine::TextStyle& style, const Place& place);
RichText& RichLabel(Object& parent, std::string name, std::string text, const engine::TextStyle& style,
                    const Place& place);
// A ribbon with its headline, the child "Text".
RichText& Ribbon(Object& parent, std::string name, std::string text, const Place& place,
                 std::string_view sprite = "ui/ribbon");
// Turning rays for behind a prize.
Object& Sunburst(Object& parent, std::string name, const Place& place);
Object& Spinner(Object& parent, std::string name, const Place& place = {});
// A tutorial's arrow that bobs towards where it points: down at 0 degrees, right at 90, up at 180, left at 270.
Object& Pointer(Object& parent, std::string name, const Place& place, float angle = 0);

// --- Things to press

enum class Tone { Green, Red, Gold, Blue, Cream };

// With the rich text child "Text", so a label can hold <sprite=items/coin>.
Button& TextButton(Object& parent, std::string name, std::string label, Tone tone, const Place& place);
// Round, with the child "Icon": a glyph of icons/ or a picture of items/.
Button& RoundButton(Object& parent, std::string name, std::string_view icon, Tone tone, const Place& place);
Button& PictureButton(Object& parent, std::string name, std::string_view sprite, const Place& place);
// Has no look of its own.
Button& PressArea(Object& parent, std::string name, const Place& place);
Toggle& Switch(Object& parent, std::string name, const Place& place);
InputField& Field(Object& parent, std::string name, const Place& place);
// The child "Text" of a button or ribbon.
RichText& LabelOf(const engine::Component& piece);

// --- Over everything

// Invisible; keeps the pointer from all that was added before it.
Object& Blocker(Object& parent, std::string name);
// The same, darkened as deep as the backdrop of a popup.
Object& Dimmer(Object& parent, std::string name);
// "FaderCanvas" with its child "Fader" and that one's spinner "loaderIcon".
Fader& ScreenFader(Object& root);

// Every popup is one of these: a hidden object over the whole canvas, with a dimmed screen that takes the pointer, the
// content above it and the opening that brings both in. Its behaviour goes on the root and plays the opening from its
// Show; the motion is the one its screen asks for, and the backdrop is dark even before anything plays it.
struct PopupShell {
    Object& root;
    Object& backdrop;
    Object& content;  // scales in
    PopupOpening& opening;
};
// For a popup of a shape of its own: the content is empty and covers the canvas.
PopupShell BarePopup(Object& parent, std::string name, const PopupOpening::Motion& motion = {});

// The one family of popups: a cream panel, a ribbon headline and a close button at the top right.
struct PopupFrame : PopupShell {
    RichText& headline;
    Button& closeButton;  // switch it off where a popup has none
};
// The content is as large as the panel and holds whatever the popup shows. The ribbon takes the panel's top 80 units.
PopupFrame Popup(Object& parent, std::string name, std::string headline, Vec2 size,
                 const PopupOpening::Motion& motion = {});

// --- Idle motion, on an Animator that is added to the object

Animator& Spin(Object& object, float secondsPerTurn);
Animator& Pulse(Object& object, float scale = 1.08f, float seconds = 1.2f);
// Rises by the height from where it stands now, and comes back.
Animator& Bob(Object& object, float height, float seconds = 1);
// Shows the sprites <prefix>1 to <prefix><count> in turn on the object's Image.
Animator& Flipbook(Object& object, std::string state, std::string_view prefix, int count, float seconds);

}  // namespace scenes
