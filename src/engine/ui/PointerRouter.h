#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Control;

// Hands the pointer to the topmost target under it: a press goes to its control, a drag to its scroll view.
class PointerRouter {
public:
    struct Reachable {
        Ref<Control> control;
        Vec2 windowPoint;
    };

    // Called by the frame loop.
    static void Route();

    // Every interactable control that a tap can reach now, back to front, with a point at which it does.
    static std::vector<Reachable> ReachableControls();
};

}  // namespace engine
