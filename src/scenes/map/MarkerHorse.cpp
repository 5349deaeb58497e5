#include "scenes/map/MarkerHorse.h"

#include <cmath>

#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "toolkit/QLTween.h"

namespace scenes::map {
namespace {

constexpr float kLift = 122;
constexpr float kReach = 95;  // half the way to the next dot

void MoveToHeight(Object& holder, float y, float seconds) {
    QLTween::MoveTo(holder, {0, y, 0, seconds, 0, QLTween::EaseType_easeOutQuad, true});
}

}  // namespace

void MarkerHorse::LateUpdate() {
    const float x = object().localPosition().x;
    const float step = x - lastX.value_or(x);
    standing->SetActive(step == 0);
    leaping->SetActive(step != 0);
    if (step != 0) leaping->SetLocalScale({step < 0 ? -1.0f : 1.0f, 1, 1});

    if (lifted && std::abs(lifted->parent()->localPosition().x - x) > kReach) {
        MoveToHeight(std::exchange(lifted, nullptr), 0, 0.25f);
    }
    if (!lifted) LiftBubbleUnderfoot(lastX ? 0.25f : 0);
    lastX = x;
}

void MarkerHorse::LiftBubbleUnderfoot(float seconds) {
    // On arrival the marker may already have been sent on, so its goal does not tell where it stands.
    const LevelDot* dot = levelSelection->GetLevelDotNear(object().localPosition().x, kReach);
    if (!dot) return;
    lifted = dot->bubble->parent();
    MoveToHeight(lifted, kLift, seconds);
}

}  // namespace scenes::map
