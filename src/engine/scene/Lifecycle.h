#pragma once

#include "engine/scene/Object.h"

namespace engine {

// Makes the calls that take a component through its life, in the right order. For the engine's own use.
class Lifecycle {
public:
    static Object& root();

    // Holds back every creation until the function has returned, and then wakes the subtree in tree order.
    static void Build(Object& subtree, const Action& build);
    // After an object's own flag or its parent has changed.
    static void RefreshActivity(Object& object);
    // Creates, enables or disables the component, whichever is due.
    static void Refresh(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void TellRunning(const std::function<void(Component&)>& message);

    static void DestroyLater(Object& object, float delay);
    static void RemoveLater(Component& component, float delay);
    static void RunDestruction();
    static void DestroyTopLevel(bool persistentToo);

private:
    static bool SpreadActivity(Object& object);
    static std::vector<Ref<Component>> ComponentsBelow(Object& object);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Retire(const std::vector<Ref<Component>>& components);
    static void DestroyNow(Object& object);
    static void RemoveNow(Component& component);
};

}  // namespace engine
