/*
 * Passes a component's requests on to its object, the lifecycle and the scheduler, which do the
 * work.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

// Both parameters are taken by value, because the coroutine outlives the call that made it.
Sequence WaitThen(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetActive(bool active) {
    object_->SetActive(active);
}
bool Component::activeSelf() const {
    return object_->activeSelf();
}
bool Component::activeInHierarchy() const {
    return object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // Activity of the object decides here, not enabled_; an inactive object gives an empty handle
    // and drops the sequence.
    return activeInHierarchy() ? Scheduler::Start(*this, std::move(sequence)) : SequenceHandle();
}

SequenceHandle Component::After(float seconds, Action action) {
    return StartSequence(WaitThen(seconds, std::move(action)));
}

void Component::StopAllSequences() {
    Scheduler::StopWhere([this](const Component& owner) { return &owner == this; });
}

void Component::Remove(float delay) {
    Lifecycle::RemoveLater(*this, delay);
}

}  // namespace engine
