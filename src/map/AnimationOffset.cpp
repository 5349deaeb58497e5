/*
 * Restarts the animator's current state at an offset of at most 1: -1 draws a random one, 1.5
 * becomes 1.
 */
#include "map/AnimationOffset.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/ui/Animator.h"

void AnimationOffset::Start() {
    offset = std::min(offset < 0 ? Random::Value() : offset, 1.0f);
    auto& animator = object().Get<Animator>();
    animator.Play(std::string(animator.currentState()), offset);
}
