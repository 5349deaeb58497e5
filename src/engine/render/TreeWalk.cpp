/*
 * Walks the scene tree from the root, handing transform, tint, clip and canvas down from parent to
 * child, and collects what can be seen or hit. A stable sort then puts the list in drawing order.
 * Drawing and hit testing fill the same static list, so a walk for one overwrites the result of
 * the other.
 */
#include "engine/render/TreeWalk.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Canvases take the even layers, which leaves this one between the orders -1 and 0.
constexpr int kWorldLayer = -1;

std::vector<Placed> flattened;

Rect ScreenInWindow() {
    return {Screen::ToWindowPoint({0, float(Screen::height())}), Screen::ToWindowPoint({float(Screen::width()), 0})};
}

Affine Descend(const Affine& parent, const Object& object, float extraScale) {
    const Vec3 scale = object.localScale() * extraScale;
    const Vec3 origin = parent.origin + parent.Turn(object.localPosition());
    const Quat rotation = object.localRotation();
    // Without rotation the axes only stretch, which gives the same result as below for less work.
    if (rotation == Quat{}) return {parent.x * scale.x, parent.y * scale.y, parent.z * scale.z, origin};
    return {parent.Turn(rotation * Vec3{scale.x, 0, 0}), parent.Turn(rotation * Vec3{0, scale.y, 0}),
            parent.Turn(rotation * Vec3{0, 0, scale.z}), origin};
}

bool IsDrawnBefore(const Placed& a, const Placed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    // The farther object comes first. Equal z counts as neither before the other, so the stable
    // sort keeps tree order.
    if (a.layer == kWorldLayer) return a.toPixels.origin.z > b.toPixels.origin.z;
    return a.canvasNumber < b.canvasNumber;
}

}  // namespace

bool Placed::Covers(Vec2 windowPoint) const {
    const std::optional<Vec2> point = toPixels.Unproject(windowPoint);
    return point && clip.Contains(windowPoint) && object->rect().Contains(*point);
}

const std::vector<Placed>& TreeWalk::Flatten(Purpose purpose, float cameraSize) {
    const Rect screen = ScreenInWindow();
    // The camera size is half the visible height: a screen 1080 pixels high at size 5 gives 108
    // pixels per unit.
    const float pixels = screen.height() / (2 * cameraSize);
    const Affine camera{{pixels, 0, 0}, {0, -pixels, 0}, {0, 0, 1}, WithZ(screen.centre())};
    flattened.clear();
    TreeWalk(purpose).Visit(Scene::root(), {nullptr, camera, Color{}, screen, false, kWorldLayer, 0});
    std::ranges::stable_sort(flattened, IsDrawnBefore);
    return flattened;
}

void TreeWalk::Visit(Object& object, Placed placed) {
    const bool drawing = purpose_ == Purpose::Drawing;
    // Drawing skips the whole branch, while hit testing keeps it and passes the flag on to the
    // caller.
    placed.waitsForStart = placed.waitsForStart || object.pendingStarts_ > 0;
    if (drawing && placed.waitsForStart) return;

    placed.object = &object;
    placed.toPixels = Descend(placed.toPixels, object, drawing ? object.drawScale : 1);
    placed.tint = placed.tint * object.drawTint;
    // This drops the children too, even those reaching outside the rect, so the margin must allow
    // for them.
    if (object.cullMargin && !placed.toPixels.Bounds(object.rect().Grown(*object.cullMargin)).Overlaps(placed.clip))
        return;
    if (object.canvas_) {
        placed.layer = 2 * object.canvas_->order;
        // Counted up before use, which leaves 0 to the world. Among canvases of equal order, the
        // one met later lies on top.
        placed.canvasNumber = ++canvases_;
    }

    if (drawing ? object.graphic_ && object.graphic_->enabled() && object.graphic_->color.a > 0 : object.hitTarget) {
        flattened.push_back(placed);
    }
    // Set after the object was added, so it limits the children but not the object itself. A
    // rotated object clips to its upright bounding box.
    if (object.clipsChildren) placed.clip = placed.clip.Intersection(placed.toPixels.Bounds(object.rect()));
    for (const auto& child : object.children_) {
        if (child->activeSelf_) Visit(*child, placed);
    }
}

void TreeWalk::Draw(DrawList& list, float cameraSize) {
    static std::vector<Vertex> scratch;
    list.Reset({{}, Screen::windowSize()});
    const float pixelsPerCanvasUnit = float(Screen::height()) / Canvas::kHeight;
    for (const Placed& placed : Flatten(Purpose::Drawing, cameraSize)) {
        // Flattened to a line or a point, it would cover no pixels.
        if (placed.toPixels.determinant() == 0) continue;
        placed.object->graphic()->Draw({list, placed.toPixels, placed.tint, placed.clip, pixelsPerCanvasUnit, scratch});
    }
}

}  // namespace engine
