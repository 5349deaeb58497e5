/*
 * Turns the pointer's state in each frame into presses, clicks, drags and wheel turns. One shared
 * press record lives from BeginPress through FollowPress to EndPress, and names both the control
 * and the scroll view found under the pointer. A drag takes the press away from the control, so a
 * gesture ends as a click or as a scroll, not both. ReachableControls uses the same hit test to
 * tell where a tap would arrive.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/TreeWalk.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// On a screen 1000 pixels high the pointer must move more than 18 pixels.
constexpr float kDragThreshold = 0.018f;  // of the screen's height

struct Press {
    // Becomes null once a drag takes over, which is what prevents the click.
    Ref<Control> control;
    Ref<ScrollView> scrollView;
    Vec2 origin;
    bool dragging = false;
};

Press press;

// Null also when the target's object has yet to start: it blocks, but cannot be used.
Object* TargetAt(const std::vector<Placed>& targets, Vec2 windowPoint) {
    // Targets are listed back to front, so the search runs from the end and the first hit is the
    // topmost.
    const auto hit =
        std::find_if(targets.rbegin(), targets.rend(), [&](const Placed& each) { return each.Covers(windowPoint); });
    return hit == targets.rend() || hit->waitsForStart ? nullptr : hit->object;
}

Object* TargetUnderPointer() {
    return TargetAt(TreeWalk::Flatten(TreeWalk::Purpose::HitTesting), Screen::ToWindowPoint(Input::pointerPosition()));
}

template <class T>
T* HandlerOf(const Object* target) {
    T* handler = target ? target->FindInParents<T>() : nullptr;
    // A disabled nearest handler ends the search; one further up does not step in for it.
    return handler && handler->isActiveAndEnabled() ? handler : nullptr;
}

Control* UsableControlOf(const Object* target) {
    auto* control = HandlerOf<Control>(target);
    return control && control->interactable() ? control : nullptr;
}

Vec2 ToWorld(Vec2 screenPoint) {
    return Camera::main().ScreenToWorldPoint(screenPoint).xy();
}

void BeginPress() {
    const Object* target = TargetUnderPointer();
    // Control and scroll view are looked up independently from one target, so a button inside a
    // list gets both.
    press = {UsableControlOf(target), HandlerOf<ScrollView>(target), Input::pointerPosition()};
    // Touching a list that is still gliding halts it, even if the press never becomes a drag.
    if (press.scrollView) press.scrollView->StopMovement();
    if (!press.control) return;
    press.control->SetPressed(true);
    press.control->OnPointerDown();
}

void FollowPress() {
    if (!press.scrollView || !press.scrollView->isActiveAndEnabled()) return;
    const Vec2 position = Input::pointerPosition();
    if (!press.dragging && Distance(position, press.origin) > kDragThreshold * float(Screen::height())) {
        press.dragging = true;
        // Releases the control's pressed look without a click.
        if (press.control) std::exchange(press.control, nullptr)->SetPressed(false);
        // The drag starts at the press's origin, not at the present position, so the Drag below
        // makes up the distance covered before the threshold.
        press.scrollView->BeginDrag(ToWorld(press.origin));
    }
    if (press.dragging) press.scrollView->Drag(ToWorld(position));
}

void EndPress() {
    // The record is emptied first, so it is already clear while the handlers below run.
    const Press ended = std::exchange(press, {});
    // Called even when no drag began: a tap may have halted a paging view between two pages, and
    // this sends it on to one.
    if (ended.scrollView) ended.scrollView->EndDrag();
    if (!ended.control) return;
    ended.control->SetPressed(false);
    // The pointer must still be over the same usable control; sliding off before letting go
    // cancels the click.
    if (ended.control == UsableControlOf(TargetUnderPointer())) ended.control->OnClick();
}

}  // namespace

void PointerRouter::Route() {
    if (Input::pointerWentDown(Input::Reader::System)) BeginPress();
    // The frame of the release is followed too, so the last movement counts before EndPress; a
    // press and release within one frame pass through all three steps.
    if (Input::pointerHeld(Input::Reader::System) || Input::pointerWentUp()) FollowPress();
    if (Input::pointerWentUp()) EndPress();
    if (Input::wheel() == 0) return;
    if (auto* scrollView = HandlerOf<ScrollView>(TargetUnderPointer())) scrollView->TurnWheel(Input::wheel());
}

std::vector<PointerRouter::Reachable> PointerRouter::ReachableControls() {
    // The middle first, then spots that may still be free when the middle is covered or cut off.
    constexpr Vec2 kSpots[] = {{0.5f, 0.5f},   {0.15f, 0.5f},  {0.85f, 0.5f},  {0.5f, 0.15f}, {0.5f, 0.85f},
                               {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};
    const std::vector<Placed>& targets = TreeWalk::Flatten(TreeWalk::Purpose::HitTesting);
    std::vector<Reachable> reachable;
    for (const Placed& placed : targets) {
        Control* control = UsableControlOf(placed.object);
        // A child's target resolves to its parent's control as well; taking only the control's own
        // object lists it once.
        if (!control || &control->object() != placed.object) continue;
        const Rect area = placed.object->rect();
        for (const Vec2 spot : kSpots) {
            const Vec2 exact = placed.toPixels(area.min + area.size() * spot);
            // Rounded before the test, so the point handed out is exactly the one that was tried.
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            // Something that covers the spot but belongs to the control, such as a child, still
            // counts as reaching it.
            if (UsableControlOf(TargetAt(targets, point)) != control) continue;
            reachable.push_back({control, point});
            break;
        }
    }
    return reachable;
}

}  // namespace engine
