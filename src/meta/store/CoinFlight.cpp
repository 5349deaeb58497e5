/*
 * Sends a burst of coin icons from one object to a counter by scheduling each icon separately on
 * the owner, at a random moment within one second.
 */
#include "meta/store/CoinFlight.h"

#include "engine/base/Random.h"
#include "engine/scene/Camera.h"
#include "gamescreen/FlyingRewards.h"
#include "toolkit/CanvasSpace.h"

void CoinFlight::Launch(engine::Component& owner, int count, Object& start) const {
    for (int i = 0; i < count; ++i) {
        // Each callback holds its own copy of the flight, so a caller may launch from a temporary.
        owner.After(Random::Range(0.f, 1.f), [flight = *this, from = Ref<Object>(start)] {
            Object& icon = Instantiate(flight.coin, flight.canvas);
            const Vec2 scatter{Random::Range(-100.f, 100.f), Random::Range(-40.f, 40.f)};
            icon.SetAnchoredPosition(WorldToCanvas(flight.canvas, Camera::main(), from->position()) + scatter);
            auto& motion = icon.Get<UICoin>();
            motion.spread = 0;
            motion.endDelay = 0;
            motion.targetPosGOName = flight.targetName;
        });
    }
}
