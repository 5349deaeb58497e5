/*
 * Holds the tweens in one list, in call order, and moves them once per frame. A tween waits out
 * its delay on its own clock, then ends rivals that have begun, reads its start values and steps
 * until it reaches its goal. Stopping or finishing only sets the ended flag; entries are erased
 * after the pass, so callbacks may start or stop tweens while the list is being walked.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <list>

#include "engine/render/Graphic.h"
#include "engine/scene/Object.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Kind = Tween::Kind;
using Mode = Tween::Mode;

// Absorbs rounding in the summed clock, so that at normal scale a time of 0.5 ends on frame 30 and
// not 31.
constexpr double kTolerance = 1e-5;

// One tween, from its call to its end.
class Running {
public:
    // A From tween jumps at the call: it aims as usual, applies the goal, then swaps the two ends
    // so that it travels back to where the object stood.
    Running(Object& target, Tween tween) : target(target), tween(std::move(tween)) {
        if (this->tween.mode != Mode::From) return;
        Aim();
        Apply(1, true);
        std::swap(from_, to_);
        for (Fading& fading : fadings_) std::swap(fading.from, fading.to);
    }

    void Begin() {
        begun = true;
        if (tween.mode != Mode::From) Aim();
        Guarded(tween.onStart);
    }

    void Step() {
        const double elapsed = clock - tween.delay;
        // A time of 0 is last at once, so the division below is not reached.
        const bool last = elapsed + kTolerance >= tween.time;
        const float progress = last ? 1 : std::max(float(elapsed / tween.time), 0.0f);
        Apply(tween.ease ? tween.ease(progress) : progress, last);
        Guarded(tween.onUpdate);
        // A tween stopped from its own onUpdate gets no onComplete.
        if (!last || ended) return;
        ended = true;
        // The next rotation starts from the angles as they read back, not from three turns away.
        if (tween.kind == Kind::Rotate) target->SetLocalRotation(target->localRotation());
        Guarded(tween.onComplete);
    }

    Ref<Object> target;
    Tween tween;
    double clock = 0;
    bool begun = false;
    bool ended = false;

private:
    struct Fading {
        Ref<Graphic> graphic;
        float from, to;
    };

    // Reads where the object stands and works out where it is to go.
    void Aim() {
        if (tween.kind == Kind::Fade) {
            if (!tween.alpha) return;
            target->Visit([this](Object& each) {
                if (Graphic* graphic = each.graphic()) fadings_.push_back({graphic, graphic->color.a, *tween.alpha});
            });
            return;
        }
        from_ = Read();
        to_ = {Goal(from_.x, tween.x), Goal(from_.y, tween.y), Goal(from_.z, tween.z)};
    }

    // With By, 2 on a scale of 1.5 gives 3, and 0.5 on a rotation adds 180 degrees.
    float Goal(float start, std::optional<float> given) const {
        if (!given) return start;
        if (tween.mode != Mode::By) return *given;
        if (tween.kind == Kind::Scale) return start * *given;
        return start + *given * (tween.kind == Kind::Rotate ? 360.0f : 1.0f);
    }

    void Apply(float amount, bool exactly) {
        // The final step writes the goal itself, whatever the ease returned.
        const auto between = [&](float from, float to) { return exactly ? to : Lerp(from, to, amount); };
        if (tween.kind == Kind::Fade) {
            for (const Fading& fading : fadings_) {
                if (fading.graphic) fading.graphic->color.a = between(fading.from, fading.to);
            }
            return;
        }
        // Move and Scale reread the object, so axes that are not given keep changes made
        // elsewhere; a rotation holds them at their start angles.
        Vec3 value = tween.kind == Kind::Rotate ? from_ : Read();
        if (tween.x) value.x = between(from_.x, to_.x);
        if (tween.y) value.y = between(from_.y, to_.y);
        if (tween.z) value.z = between(from_.z, to_.z);
        Write(value);
    }

    Vec3 Read() const {
        if (tween.kind == Kind::Scale) return target->localScale();
        if (tween.kind == Kind::Move) return tween.local ? target->localPosition() : target->position();
        const bool sameAsLocal = tween.local || target->parent()->rotation() == Quat{};
        return sameAsLocal ? target->givenEulerAngles() : target->eulerAngles();
    }

    void Write(Vec3 value) const {
        if (tween.kind == Kind::Scale) {
            target->SetLocalScale(value);
        } else if (tween.kind == Kind::Move) {
            tween.local ? target->SetLocalPosition(value) : target->SetPosition(value);
        } else {
            tween.local ? target->SetLocalEulerAngles(value) : target->SetEulerAngles(value);
        }
    }

    Vec3 from_, to_;
    std::vector<Fading> fadings_;
};

std::list<Running> tweens;  // in the order of their calls

// The newcomer has not begun yet, so it does not end itself; tweens still in their delay are left
// alone too.
void EndRivals(const Running& newcomer) {
    for (Running& other : tweens) {
        if (other.begun && other.tween.kind == newcomer.tween.kind && other.target == newcomer.target)
            other.ended = true;
    }
}

// An object counts as below itself, and null is below nothing.
bool IsBelow(const Object* object, const Object& ancestor) {
    while (object && object != &ancestor) object = object->parent();
    return object != nullptr;
}

}  // namespace

void StartTween(Object& target, Tween tween) {
    tweens.emplace_back(target, std::move(tween));
}

void StopTweens(Object& target, bool includeDescendants) {
    for (Running& running : tweens) {
        if (includeDescendants ? IsBelow(running.target.get(), target) : running.target == &target)
            running.ended = true;
    }
}

void AdvanceTweens() {
    // Tweens that a callback starts wait for the next frame.
    auto running = tweens.begin();
    // The count is taken up front and list iterators survive appending, so entries added during
    // the pass are not visited.
    for (std::size_t left = tweens.size(); left > 0; --left, ++running) {
        if (running->ended || !running->target || !running->target->activeInHierarchy()) continue;
        running->clock += double(Time::timeScale()) / Time::kFramesPerSecond;
        if (running->clock + kTolerance < running->tween.delay) continue;
        if (!running->begun) {
            EndRivals(*running);
            running->Begin();
        }
        // onStart may have stopped it.
        if (!running->ended) running->Step();
        PassingMotion::Note();
    }
    tweens.remove_if([](const Running& each) { return each.ended || !each.target; });
}

}  // namespace engine
