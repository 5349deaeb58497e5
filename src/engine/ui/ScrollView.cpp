/*
 * Keeps an offset, the distance the content has moved from its start, which grows towards the end
 * on both axes. A drag sets it directly, while a goal (from the wheel or a page change) or
 * leftover velocity moves it in LateUpdate. These movements all pass through SetOffset, which
 * holds the range. LateUpdate then compares the offset with the last frame's, so moves made
 * elsewhere raise onScroll too.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Speeds are canvas units a frame. Scrolling follows the hand, so it takes no notice of the time scale.
constexpr float kFriction = 0.955f;
constexpr float kSlowest = 0.2f;
constexpr float kApproach = 0.2f;
constexpr float kWheelStep = 180;
// A released page view is judged by where it would be after this many frames at its present speed.
constexpr float kFlickFrames = 25;

}  // namespace

float ScrollView::Along(Vec2 worldPoint) const {
    const Vec3 local = object().WorldToLocal(WithZ(worldPoint));
    // The sign makes a pull to the left, or upwards, count as forward.
    return axis == Axis::Horizontal ? -local.x : local.y;
}

float ScrollView::viewLength() const {
    return axis == Axis::Horizontal ? object().size().x : object().size().y;
}

float ScrollView::maxOffset() const {
    const Vec2 size = content->size() * content->localScale().xy();
    // Content shorter than the view gives 0 and so stays at its start; content of 1500 in a view
    // of 600 gives 900.
    return std::max((axis == Axis::Horizontal ? size.x : size.y) - viewLength(), 0.0f);
}

float ScrollView::offset() const {
    return axis == Axis::Horizontal ? -content->anchoredPosition().x : content->anchoredPosition().y;
}

void ScrollView::SetOffset(float offset) {
    const float kept = std::clamp(offset, 0.0f, maxOffset());
    // Hitting either end kills the inertia.
    if (kept != offset) velocity_ = 0;
    const Vec2 position = content->anchoredPosition();
    content->SetAnchoredPosition(axis == Axis::Horizontal ? Vec2{-kept, position.y} : Vec2{position.x, kept});
}

float ScrollView::normalizedPosition() const {
    return maxOffset() > 0 ? offset() / maxOffset() : 0;
}

void ScrollView::StopMovement() {
    velocity_ = 0;
    goal_.reset();
    dragging_ = false;
}

void ScrollView::GoToPage(int page, bool animate) {
    StopMovement();
    // With content of 1800 and a view of 600, maxOffset is 1200 and the last page is 2. The floor
    // of 1 keeps a view without length from dividing by zero.
    page = std::clamp(page, 0, RoundToInt(maxOffset() / std::max(viewLength(), 1.0f)));
    goal_ = float(page) * viewLength();
    if (!animate) SetOffset(*std::exchange(goal_, std::nullopt));
    // The page changes and is reported at once, before an animated move arrives. Asking for the
    // current page moves but reports nothing.
    if (std::exchange(page_, page) != page) onPageChanged.Raise(page);
}

void ScrollView::OnEnable() {
    object().hitTarget = true;
    object().clipsChildren = true;
}

void ScrollView::BeginDrag(Vec2 point) {
    StopMovement();
    dragging_ = true;
    grip_ = Along(point);
}

void ScrollView::Drag(Vec2 point) {
    const float moved = Along(point) - grip_;
    grip_ += moved;
    // Smooths the hand's speed: a steady 10 units a frame gives 4, 6.4, 7.84. A hand that rests
    // before letting go lets it decay.
    velocity_ = Lerp(velocity_, moved, 0.4f);
    SetOffset(offset() + moved);
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!snapsToPages) return;
    // At offset 250 and velocity 8 in a view of 600, the flick aims at 450, or 0.75 of a page, and
    // goes to page 1.
    const int nearest = RoundToInt((offset() + velocity_ * kFlickFrames) / std::max(viewLength(), 1.0f));
    // However hard the flick, it turns one page at most.
    GoToPage(std::clamp(nearest, page_ - 1, page_ + 1));
}

void ScrollView::TurnWheel(float notches) {
    if (snapsToPages) {
        GoToPage(page_ + (notches < 0 ? 1 : -1));
        return;
    }
    velocity_ = 0;
    // Builds on a goal still pending, so two quick notches add up to 360 units.
    goal_ = std::clamp(goal_.value_or(offset()) - notches * kWheelStep, 0.0f, maxOffset());
}

void ScrollView::LateUpdate() {
    if (!content) return;
    float next = offset();
    if (goal_) {
        // The content may have shrunk since the goal was set.
        const float goal = std::min(*goal_, maxOffset());
        next = Lerp(next, goal, kApproach);
        // Covering a fifth of the remaining way each frame would never quite arrive, so the last
        // half unit is jumped.
        if (std::abs(goal - next) < 0.5f) {
            next = goal;
            goal_.reset();
        }
    } else if (!dragging_) {
        velocity_ = std::abs(velocity_) < kSlowest ? 0 : velocity_ * kFriction;
        next += velocity_;
    }
    // Runs even when nothing moves, to pull the offset back into range after a change of size.
    SetOffset(next);

    // The first frame has nothing to compare with and only records the offset.
    const std::optional<float> before = std::exchange(lastOffset_, offset());
    if (before && *before != offset()) onScroll.Raise(normalizedPosition());
}

}  // namespace engine
