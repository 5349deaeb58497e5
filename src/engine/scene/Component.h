#pragma once

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {

class Object;

// Behaviour attached to an object, which owns it. Make one with Object::Add; its constructor cannot use the object yet.
class Component : public Tracked {
public:
    // Once, when the object first becomes active in the hierarchy.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first frame, and only while active. An object is not drawn while it waits for a Start.
    virtual void Start() {}
    // Every frame while active, in the order in which the components were added to their objects.
    virtual void Update() {}
    virtual void LateUpdate() {}
    // On deactivation and before destruction.
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    // The player left the game (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    Object& object() const { return *object_; }

    // Shorthands for the object's operations of the same names.
    void SetActive(bool active);
    bool activeSelf() const;
    bool activeInHierarchy() const;

    // A component that is switched off gets no calls and is not drawn; its sequences go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return running_; }

    // For builders: this component is created, started and updated before those that do not ask for it.
    void RunFirst() { first_ = true; }

    // Runs the sequence at once up to its first wait. It dies when the object is deactivated or the component is
    // destroyed; on an inactive object it never runs.
    SequenceHandle StartSequence(Sequence sequence);
    // The sequence that only waits and then acts.
    SequenceHandle After(float seconds, Action action);
    void StopAllSequences();

    // Takes the component off its object at the end of the frame, or of the frame in which the delay ends.
    void Remove(float delay = 0);

private:
    friend class Object;
    friend class Lifecycle;

    struct Hooks {
        bool start = false, update = false, lateUpdate = false;
    };

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;
    Hooks hooks_;
    bool enabled_ = true;
    bool first_ = false;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool listed_ = false;
};

}  // namespace engine
