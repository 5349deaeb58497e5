/*
 * Keeps the scene tree and the registry's indexes by name, tag and type in step. Each object and
 * component takes a serial from one shared counter, and is entered and removed under it. Parents
 * own their children through unique_ptr, so moving an object means moving that pointer between
 * lists. Changes to activity, parent or components end in Lifecycle, which calls the hooks, and
 * Destroy only queues the object there.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"
#include "engine/time/PassingMotion.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ThrowMissingComponent(const Object& object, const std::type_info& type) {
    throw std::logic_error(object.path() + " has no " + TypeName(type));
}

// Takes its activity from the parent directly, without Lifecycle, as there are no components to
// tell yet. The caller must put it in the parent's list, as AddChild does.
Object::Object(std::string name, Object* parent)
    : serial_(++Registry::Get().lastSerial),
      name_(std::move(name)),
      parent_(parent),
      activeInHierarchy_(!parent || parent->activeInHierarchy_) {
    Registry::Get().byName.Add(name_, serial_, *this);
    // Something new on the screen, such as a reward label that flies off.
    if (activeInHierarchy_) PassingMotion::Note();
}

Object::~Object() {
    Registry& registry = Registry::Get();
    registry.byName.Remove(name_, serial_);
    registry.byTag.Remove(tag_, serial_);
    for (const auto& owned : components_) {
        const Component& component = *owned;
        registry.byType.Remove(typeid(component), component.serial_);
    }
    // Children go before this object's components. Left to the order of the members, components_
    // would go first, being declared later.
    children_.clear();
    components_.clear();
}

void Object::SetName(std::string name) {
    // Removed under the old name, which is the key it was entered with, and so before name_
    // changes.
    Registry::Get().byName.Remove(name_, serial_);
    name_ = std::move(name);
    Registry::Get().byName.Add(name_, serial_, *this);
}

void Object::SetTag(std::string tag) {
    Registry::Get().byTag.Remove(tag_, serial_);
    tag_ = std::move(tag);
    Registry::Get().byTag.Add(tag_, serial_, *this);
}

std::string Object::path() const {
    // The root's name is left out: a Play object below a top-level Menu gives Menu/Play.
    return parent_ && parent_->parent_ ? parent_->path() + '/' + name_ : name_;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::RefreshActivity(*this);
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // The first child of that name decides. For Menu/Play, a second Menu is not searched when
        // the first has no Play.
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Object& Object::Child(std::string_view childPath) const {
    if (Object* child = FindChild(childPath)) return *child;
    throw std::logic_error(path() + " has no child " + std::string(childPath));
}

Object& Object::AddChild(std::string name) {
    return *children_.emplace_back(std::unique_ptr<Object>(new Object(std::move(name), this)));
}

void Object::SetParent(Object& parent, bool keepWorldTransform) {
    if (&parent == parent_) return;
    // Starts at the new parent itself, so that an object cannot be put under itself either.
    for (const Object* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(path() + " cannot become its own descendant");
    }
    // Read before the move, because world values depend on the parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const auto unitLength = [](const Object& space) {
        // The world length of one local unit along x; a single factor then stands for the scale on
        // all axes.
        return Distance(space.LocalToWorld({1, 0, 0}), space.position());
    };
    const float oldUnit = unitLength(*parent_), newUnit = unitLength(parent);

    const auto place = parent_->children_.begin() + siblingIndex();
    // The two lists differ, as an unchanged parent has returned above, so adding to one leaves the
    // place in the other valid. The emptied slot is then erased.
    parent.children_.push_back(std::move(*place));
    parent_->children_.erase(place);
    parent_ = &parent;

    if (keepWorldTransform) {
        SetPosition(worldPosition);
        SetLocalRotation(parent.rotation().Inverse() * worldRotation);
        // Measured lengths are never quite equal, and scale 1 should stay exactly 1 within a canvas.
        if (newUnit > 0 && std::abs(oldUnit / newUnit - 1) > 0.01f) localScale_ = localScale_ * (oldUnit / newUnit);
    }
    Lifecycle::RefreshActivity(*this);
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    // Searches the parent's list each time, and needs a parent, which the root lacks.
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + siblingIndex();
    // Out of range indexes go to the nearest end.
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    if (from < to) {
        // The siblings in between move up by one: in A B C D, A sent to 2 gives B C A D. The other
        // branch does the reverse, and D sent to 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(parent_->childCount() - 1);
}

void Object::Visit(const std::function<void(Object&)>& visitor) {
    visitor(*this);
    // By index, because the visitor may add children.
    for (int i = 0; i < childCount(); ++i) ChildAt(i).Visit(visitor);
}

void Object::Destroy(float delay) {
    Lifecycle::DestroyLater(*this, delay);
}

void Object::KeepAcrossScenes() {
    SetParent(Lifecycle::root());
    persistent_ = true;
}

Component& Object::Attach(std::unique_ptr<Component> owned, Component::Hooks hooks) {
    if (auto* graphic = dynamic_cast<Graphic*>(owned.get())) {
        // Thrown before anything is stored, so the object stays as it was and the new component is
        // freed.
        if (graphic_) throw std::logic_error(path() + " has a graphic already");
        graphic_ = graphic;
    }
    Component& component = *components_.emplace_back(std::move(owned));
    component.object_ = this;
    component.hooks_ = hooks;
    component.serial_ = ++Registry::Get().lastSerial;
    Registry::Get().byType.Add(typeid(component), component.serial_, component);
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
        canvas_ = canvas;
        canvas->Fit();
    }
    // Comes last, because it may run OnCreate and OnEnable, which need the object, hooks and
    // serial set above. During a Build it only holds the component back.
    Lifecycle::Refresh(component);
    return component;
}

}  // namespace engine
