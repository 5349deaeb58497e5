/*
 * Builds the named objects that screens and popups consist of. Pieces other than the camera go
 * through Group, which adds the child and hands its Place to Put; the larger builders then add
 * components or nest further pieces. Within a canvas, what is added later lies over what was added
 * earlier, so the order of calls is also the stacking order. Both kinds of popup come out of
 * Shell, which wires a backdrop and a content object to one PopupOpening.
 */
#include "scenes/kit/Kit.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/Fader.h"

namespace scenes {
namespace {

using engine::LayoutGroup;

// The column count matters to a grid; Row and Column pass 1 and leave the spacing across their
// direction at 0.
Object& LinedUp(Object& group, LayoutGroup::Kind kind, Vec2 spacing, int columns) {
    group.Add<LayoutGroup>(kind, spacing, columns);
    return group;
}

ScrollView& Scroller(Object& view, ScrollView::Axis axis, const Place& contentPlace, Vec2 contentPivot) {
    auto& scrollView = view.Add<ScrollView>(axis);
    scrollView.content = Group(view, "content", contentPlace);
    scrollView.content->SetPivot(contentPivot);
    return scrollView;
}

}  // namespace

// Leaves the pivot alone. Code that wants a piece to hang from an edge, as the scrollers do, sets
// the pivot itself afterwards.
void Put(Object& object, const Place& place) {
    object.SetAnchors(place.anchorMin, place.anchorMax);
    object.SetAnchoredPosition(place.position);
    object.SetSizeDelta(place.size);
}

Camera& MainCamera(Object& root) {
    return root.AddChild("Main Camera").Add<Camera>();
}

Object& Layer(Object& root, std::string name, int order) {
    return Group(root, std::move(name)).Add<Canvas>(order).object();
}

Object& Group(Object& parent, std::string name, const Place& place) {
    Object& group = parent.AddChild(std::move(name));
    Put(group, place);
    return group;
}

Object& Row(Object& parent, std::string name, float spacing, const Place& place) {
    return LinedUp(Group(parent, std::move(name), place), LayoutGroup::Kind::Row, {spacing, 0}, 1);
}

Object& Column(Object& parent, std::string name, float spacing, const Place& place) {
    return LinedUp(Group(parent, std::move(name), place), LayoutGroup::Kind::Column, {0, spacing}, 1);
}

Object& Grid(Object& parent, std::string name, int columns, Vec2 spacing, const Place& place) {
    return LinedUp(Group(parent, std::move(name), place), LayoutGroup::Kind::Grid, spacing, columns);
}

ScrollView& HorizontalScroller(Object& parent, std::string name, float contentWidth, const Place& place) {
    // The anchors span the view's left edge from bottom to top, so a height of 0 means as tall as
    // the view. With the pivot on the left, position 0 shows the start of the content.
    const Place content{anchor::kBottomLeft, anchor::kTopLeft, {}, {contentWidth, 0}};
    return Scroller(Group(parent, std::move(name), place), ScrollView::Axis::Horizontal, content, anchor::kLeft);
}

ScrollView& VerticalScroller(Object& parent, std::string name, float contentHeight, const Place& place) {
    // The mirror case: as wide as the view, with the pivot at the top, so that content longer than
    // the view runs on downwards.
    return Scroller(Group(parent, std::move(name), place), ScrollView::Axis::Vertical,
                    Across(anchor::kTop, 0, contentHeight), anchor::kTop);
}

Image& Panel(Object& parent, std::string name, std::string_view sprite, const Place& place) {
    auto& image = Group(parent, std::move(name), place).Add<Image>(Sprite::Named(sprite));
    // Between stretched anchors the size is a difference from the parent, where 0 means no margin,
    // so such places are left as they are.
    if (image.sprite && place.anchorMin == place.anchorMax && (place.size.x == 0 || place.size.y == 0)) {
        // A side that is not given follows the other one, or the picture itself.
        const Vec2 natural = image.sprite.size();
        // A missing side gives 0 here, so the given one decides: 100 by 0 for a 200 by 150 picture
        // gives 0.5 and a size of 100 by 75. With neither side given the scale is 0, and 1 is used
        // instead.
        const float scale = std::max(place.size.x / natural.x, place.size.y / natural.y);
        image.object().SetSizeDelta(natural * (scale > 0 ? scale : 1));
    }
    return image;
}

Image& Picture(Object& parent, std::string name, std::string_view sprite, const Place& place) {
    Image& image = Panel(parent, std::move(name), sprite, place);
    image.fit = Image::Fit::Contain;
    return image;
}

Image& Backdrop(Object& parent, std::string name, Sprite sprite) {
    auto& image = Group(parent, std::move(name)).Add<Image>(std::move(sprite));
    image.fit = Image::Fit::Cover;
    return image;
}

Text& Label(Object& parent, std::string name, std::string text, const engine::TextStyle& style, const Place& place) {
    return Group(parent, std::move(name), place).Add<Text>(std::move(text), style);
}

RichText& RichLabel(Object& parent, std::string name, std::string text, const engine::TextStyle& style,
                    const Place& place) {
    return Group(parent, std::move(name), place).Add<RichText>(std::move(text), style);
}

RichText& Ribbon(Object& parent, std::string name, std::string text, const Place& place, std::string_view sprite) {
    Object& ribbon = Panel(parent, std::move(name), sprite, place).object();
    // Read back from the object, because the place may have left the height to Panel. A ribbon 130
    // high gets margins of 75.4 and 26, a band 78 high raised by 7.15, and type of 54.6.
    const float height = ribbon.size().y;
    // The band between the tails lies a little above the middle.
    Place band = Fill(0.58f * height, 0.2f * height);
    band.position.y = 0.055f * height;
    return RichLabel(ribbon, "Text", std::move(text), theme::Headline(0.42f * height, theme::kCream), band);
}

Object& Blocker(Object& parent, std::string name) {
    Object& blocker = Group(parent, std::move(name));
    blocker.hitTarget = true;
    return blocker;
}

Object& Dimmer(Object& parent, std::string name) {
    Image& shade = Blocker(parent, std::move(name)).Add<Image>(Sprite::Named("ui/white"));
    shade.color = theme::kDim.WithAlpha(PopupOpening::kDepth);
    return shade.object();
}

Fader& ScreenFader(Object& root) {
    // On a canvas of its own above popups, store and effects, but below kSystem, so a fade covers
    // the game and not what the platform shows.
    Object& overlay = Blocker(Layer(root, "FaderCanvas", theme::order::kFader), "Fader");
    overlay.Add<Image>(Sprite::Named("ui/white")).color = Color::Hex(0x0b2a1f);
    auto& fader = overlay.Add<Fader>();
    fader.spinner = Spinner(overlay, "loaderIcon");
    return fader;
}

namespace {

// The root is switched off before it is filled. The backdrop has to be added before the content,
// or it would lie over it and take its presses.
PopupShell Shell(Object& parent, std::string name, const Place& content, const PopupOpening::Motion& motion) {
    Object& root = Group(parent, std::move(name));
    root.SetActive(false);
    Object& backdrop = Dimmer(root, "backdrop");
    // Replaces the standard depth that Dimmer has set, so the backdrop already matches this
    // popup's own motion.
    backdrop.Get<Image>().color.a = motion.depth;
    auto& opening = root.Add<PopupOpening>();
    opening.backdrop = backdrop;
    opening.content = Group(root, "content", content);
    opening.motion = motion;
    return {root, backdrop, opening.content, opening};
}

}  // namespace

PopupShell BarePopup(Object& parent, std::string name, const PopupOpening::Motion& motion) {
    return Shell(parent, std::move(name), Fill(), motion);
}

PopupFrame Popup(Object& parent, std::string name, std::string headline, Vec2 size,
                 const PopupOpening::Motion& motion) {
    // A corner room of 230 leaves 115 on each side. The close button reaches 90 into the panel, so
    // 25 units stay free between it and the ribbon.
    constexpr float kRibbonHeight = 130, kWidestRibbon = 860, kCornerRoom = 230;
    // The ribbon rises 47 above the panel, so the whole sits 16 low. With a height of 1000 the
    // ribbon's top is 531 above the middle, just inside the canvas's 540.
    const PopupShell shell = Shell(parent, std::move(name), At(0, -16, size.x, size.y), motion);
    // Presses on bare parts of the panel stop here and do not fall through to the backdrop.
    shell.content.hitTarget = true;
    Panel(shell.content, "panel", "ui/panel", Fill());
    // A panel 900 wide gets a ribbon of 670; from 1090 on it stays at 860. The width has to be
    // more than 230.
    const float ribbonWidth = std::min(size.x - kCornerRoom, kWidestRibbon);
    RichText& title =
        Ribbon(shell.content, "ribbon", std::move(headline), At(anchor::kTop, 0, -18, ribbonWidth, kRibbonHeight));
    Button& close =
        RoundButton(shell.content, "closeButton", "icons/close", Tone::Red, At(anchor::kTopRight, -40, -36, 100, 100));
    return {shell, title, close};
}

}  // namespace scenes
