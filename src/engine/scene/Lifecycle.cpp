/*
 * Takes components through creation, enabling, start, updates, disabling and destruction. Refresh
 * compares a component's flags with its object's activity and makes the calls that are due;
 * changes of activity, finished builds and SetEnabled lead to it. Enable queues a component for
 * RunStarts and lists it for the update passes, while destruction waits in queues of its own until
 * RunDestruction. Hooks may change the tree at any moment, so flags are set before a hook is
 * called, and loops run over copies or by index.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Registry.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

template <class T>
struct Doomed {
    // May be gone before its time comes, so it is tested before use.
    Ref<T> target;
    double due;
};

// Above zero while a Build runs, nested ones included; Refresh then only notes the component in
// heldBack.
int buildDepth = 0;
std::vector<Ref<Component>> heldBack;
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Component>> updating;
bool updatingIsSorted = true;
std::vector<Doomed<Object>> doomedObjects;
std::vector<Doomed<Component>> doomedComponents;

// Logs a std::exception from a hook instead of passing it on, so that the remaining components
// still get their calls.
void Call(Component& component, void (Component::*step)()) {
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        Log::Error("Exception in " + TypeName(typeid(component)) + " on " + component.object().path() + ": " +
                   error.what());
    }
}

template <class T>
std::vector<Ref<T>> TakeDue(std::vector<Doomed<T>>& doomed) {
    std::vector<Ref<T>> due;
    std::erase_if(doomed, [&](const Doomed<T>& entry) {
        // An entry whose target is gone leaves the queue at once. The tolerance lets an object due
        // at 2.0 go at 1.999995, when summed frame times fall just short.
        if (entry.target && Time::time() + 1e-5 < entry.due) return false;
        due.push_back(entry.target);
        return true;
    });
    return due;
}

}  // namespace

Object& Lifecycle::root() {
    // Never destroyed: Engine::Quit empties it while everything that its components use still exists.
    static Object& root = *new Object("", nullptr);
    return root;
}

void Lifecycle::Build(Object& subtree, const Action& build) {
    ++buildDepth;
    Guarded(build);
    // Only the outermost build wakes anything; what nested ones made is still in heldBack or below
    // the subtree.
    if (--buildDepth > 0) return;
    const std::vector<Ref<Component>> elsewhere = std::exchange(heldBack, {});
    // The subtree goes first, in tree order. Its components are mostly in the second list too,
    // where a further Refresh finds nothing due.
    for (const auto& list : {ComponentsBelow(subtree), elsewhere}) {
        for (const Ref<Component>& component : list) {
            if (component) Refresh(component);
        }
    }
}

bool Lifecycle::SpreadActivity(Object& object) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // When this object's state stays the same, nothing below it can change either, so the walk
    // stops here.
    if (active == object.activeInHierarchy_) return false;
    object.activeInHierarchy_ = active;
    for (const auto& child : object.children_) SpreadActivity(*child);
    return true;
}

void Lifecycle::RefreshActivity(Object& object) {
    if (!SpreadActivity(object)) return;
    // Something that comes or goes on the screen.
    PassingMotion::Note();
    if (!object.activeInHierarchy_) {
        // The flags of the whole subtree are already set, so this finds every owner that went
        // inactive, before any OnDisable runs.
        Scheduler::StopWhere([](const Component& owner) { return !owner.activeInHierarchy(); });
    }
    // A copied list, because the hooks may add or destroy components.
    for (const Ref<Component>& component : ComponentsBelow(object)) {
        if (component) Refresh(component);
    }
}

std::vector<Ref<Component>> Lifecycle::ComponentsBelow(Object& object) {
    std::vector<Ref<Component>> components;
    object.Visit([&](Object& each) {
        for (const auto& component : each.components_) components.emplace_back(*component);
    });
    // Components that asked to run first move to the front; both groups keep their tree order.
    std::stable_partition(components.begin(), components.end(),
                          [](const Ref<Component>& component) { return component->first_; });
    return components;
}

void Lifecycle::Refresh(Component& component) {
    if (buildDepth > 0) {
        heldBack.emplace_back(component);
        return;
    }
    // Needs only an active object: a component that is switched off is still created, but not
    // enabled.
    if (component.activeInHierarchy() && !component.created_) {
        component.created_ = true;
        Call(component, &Component::OnCreate);
    }
    // Worked out after OnCreate, which may itself have deactivated the object or switched the
    // component off.
    const bool shouldRun = component.activeInHierarchy() && component.enabled_;
    if (shouldRun && !component.running_) Enable(component);
    if (!shouldRun && component.running_) Disable(component);
}

void Lifecycle::Enable(Component& component) {
    // Set before OnEnable, so that a Refresh from within the hook does not enable it twice.
    component.running_ = true;
    // Without a Start of its own a component counts as started, and its object need not wait for
    // it.
    component.started_ = component.started_ || !component.hooks_.start;
    if (!component.started_) {
        ++component.object_->pendingStarts_;
        awaitingStart.emplace_back(component);
    }
    // A component that was disabled and enabled again between two passes is still listed and must
    // not be added twice.
    if ((component.hooks_.update || component.hooks_.lateUpdate) && !component.listed_) {
        component.listed_ = true;
        updating.emplace_back(component);
        updatingIsSorted = false;
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    component.running_ = false;
    // Takes back what Enable counted. The entry in awaitingStart stays, and RunStarts skips it.
    if (!component.started_) --component.object_->pendingStarts_;
    Call(component, &Component::OnDisable);
}

void Lifecycle::RunStarts() {
    // A Start may enable further components, which are started in this same call. Taking the list
    // out first keeps the loop's own copy intact.
    while (!awaitingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            // A component enabled twice before its Start has two entries; started_ stops the
            // second.
            if (!component || !component->running_ || component->started_) continue;
            component->started_ = true;
            --component->object_->pendingStarts_;
            Call(component, &Component::Start);
        }
    }
}

void Lifecycle::RunUpdates() {
    std::erase_if(updating, [](const Ref<Component>& component) {
        // Clearing listed_ lets Enable list the component again later.
        if (component && !component->running_) component->listed_ = false;
        return !component || !component->listed_;
    });
    if (!std::exchange(updatingIsSorted, true)) {
        // The negated flag sorts false before true: a first component with serial 9 comes before
        // an ordinary one with serial 3.
        std::ranges::sort(updating, {},
                          [](const Ref<Component>& each) { return std::pair(!each->first_, each->serial_); });
    }
    // By index, because an update may enable further components; those wait for the next frame.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component& component = updating[i];
        if (component.hooks_.update && component.running_ && component.started_) Call(component, &Component::Update);
    }
}

void Lifecycle::RunLateUpdates() {
    // The list is not sorted again, so components enabled since RunUpdates come last.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component& component = updating[i];
        if (component.hooks_.lateUpdate && component.running_ && component.started_)
            Call(component, &Component::LateUpdate);
    }
}

void Lifecycle::TellRunning(const std::function<void(Component&)>& message) {
    for (const Ref<Component>& component : ComponentsBelow(root())) {
        // Tested for each one, because an earlier message may have disabled or destroyed it.
        if (component && component->running_) Guarded([&] { message(component); });
    }
}

void Lifecycle::DestroyLater(Object& object, float delay) {
    doomedObjects.push_back({object, Time::time() + delay});
}

void Lifecycle::RemoveLater(Component& component, float delay) {
    doomedComponents.push_back({component, Time::time() + delay});
}

void Lifecycle::RunDestruction() {
    // Going away may doom others, which then go in the same frame.
    for (bool again = true; again;) {
        // Both queues are emptied of what is due before anything goes, so that hooks can add
        // entries freely. An entry added without delay is due at once and is taken in the next
        // round.
        const auto components = TakeDue(doomedComponents);
        const auto objects = TakeDue(doomedObjects);
        for (const Ref<Component>& component : components) {
            if (component) RemoveNow(component);
        }
        for (const Ref<Object>& object : objects) {
            if (object) DestroyNow(object);
        }
        again = !components.empty() || !objects.empty();
    }
}

void Lifecycle::DestroyTopLevel(bool persistentToo) {
    std::vector<Ref<Object>> leaving = root().children();
    std::erase_if(leaving, [&](const Ref<Object>& object) { return object->persistent_ && !persistentToo; });
    // All are disabled before any is freed, so that each can still reach the others as it goes.
    for (const Ref<Object>& object : leaving) object->SetActive(false);
    // OnDestroy runs for all of them while none is freed yet; DestroyNow then finds nothing left
    // to call.
    for (const Ref<Object>& object : leaving) Retire(ComponentsBelow(object));
    for (const Ref<Object>& object : leaving) {
        if (object) DestroyNow(object);
    }
}

void Lifecycle::Retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        // Clearing created_ before the call makes OnDestroy run once at most, and not at all for a
        // component that was never created.
        if (component && std::exchange(component->created_, false)) Call(component, &Component::OnDestroy);
    }
}

void Lifecycle::DestroyNow(Object& object) {
    object.SetActive(false);
    Retire(ComponentsBelow(object));
    auto& siblings = object.parent_->children_;
    // Looked up after the hooks, which may have changed the order of the siblings. The object
    // needs a parent, so the root cannot come here.
    const auto place = siblings.begin() + object.siblingIndex();
    // Holds the object until the function returns, so that its destructor runs when the sibling
    // list is whole again.
    const std::unique_ptr<Object> last = std::move(*place);
    siblings.erase(place);
}

void Lifecycle::RemoveNow(Component& component) {
    Object& object = component.object();
    component.SetEnabled(false);
    Retire({component});
    if (object.graphic_ == &component) object.graphic_ = nullptr;
    if (object.canvas_ == &component) object.canvas_ = nullptr;
    // Must come before the component is freed, since typeid and the serial are read from it.
    Registry::Get().byType.Remove(typeid(component), component.serial_);
    std::erase_if(object.components_, [&](const auto& each) { return each.get() == &component; });
}

}  // namespace engine
