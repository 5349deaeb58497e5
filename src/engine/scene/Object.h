#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class Graphic;

[[noreturn]] void ThrowMissingComponent(const Object& object, const std::type_info& type);

// The frame loop leaves a component out of each step that it does not override.
template <class T>
concept InheritsStart = std::same_as<decltype(&T::Start), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

// A node of the scene tree: a name, a transform, a rectangle, components and children. Parents own their children.
// Local values are in the parent's units (canvas units under a canvas), world values in world units; y is up.
class Object : public Tracked {
public:
    ~Object() override;

    // --- Identity

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    std::string path() const;  // the names from the top down, joined by '/'

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Tree

    // Top-level objects have Scene::root() as their parent.
    Object* parent() const { return parent_; }
    std::vector<Ref<Object>> children() const;
    int childCount() const { return int(children_.size()); }
    Object& ChildAt(int index) const { return *children_.at(index); }
    // By name or by a path of names joined with '/', active or not. Child throws where FindChild gives null.
    Object* FindChild(std::string_view path) const;
    Object& Child(std::string_view path) const;
    Object& AddChild(std::string name);
    void SetParent(Object& parent, bool keepWorldTransform = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Visits this object and then its descendants in tree order, active or not.
    void Visit(const std::function<void(Object&)>& visitor);

    // At the end of the frame, or of the frame in which the delay (scaled time) ends.
    void Destroy(float delay = 0);
    // Moves the object to the top level, where it outlives scene loads.
    void KeepAcrossScenes();

    // --- Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        constexpr Component::Hooks hooks{!InheritsStart<T>, !InheritsUpdate<T>, !InheritsLateUpdate<T>};
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), hooks));
    }

    // The first component that is a T. Get throws where Find gives null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissingComponent(*this, typeid(T));
    }
    // On this object or below it, in tree order, active or not.
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }
    // On this object or above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }
    // An object has at most one picture, text or particle effect.
    Graphic* graphic() const { return graphic_; }

    // --- Transform

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 position() const;
    void SetPosition(Vec3 position);

    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    Quat rotation() const;
    // Angles read back in [0, 360).
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    // The local angles as they were last given (-75 rather than 285), which is where a rotation tween starts.
    Vec3 givenEulerAngles() const;
    // Turns the object about its own axes.
    void Rotate(Vec3 degrees);

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    void SetLocalScale(float scale) { localScale_ = {scale, scale, scale}; }

    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    // --- Rectangle. Anchors and pivot are fractions, (0, 0) being the bottom left; all start at the centre.

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    // From the anchors to the pivot.
    Vec2 anchoredPosition() const { return anchoredPosition_.xy(); }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = WithZ(position, anchoredPosition_.z); }
    // The size beyond the span of the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
    Vec2 size() const;
    Rect rect() const;       // in the object's own space
    Rect worldRect() const;  // the upright bounds of its corners

    // --- How the interface treats it

    // Its rectangle takes the pointer, and so keeps it from whatever is drawn before it. Controls set this themselves.
    bool hitTarget = false;
    // Descendants are neither drawn nor hit outside its rectangle.
    bool clipsChildren = false;
    // A promise that its descendants stay this close to its rectangle, so that all are skipped while it is off screen.
    std::optional<float> cullMargin;
    // Applied to it and its descendants only when they are drawn: how a control shows that it is pressed or disabled.
    Color drawTint;
    float drawScale = 1;

private:
    friend class Lifecycle;
    friend class Component;
    friend class TreeWalk;

    Object(std::string name, Object* parent);
    Component& Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
    Vec2 AnchorPoint() const;

    std::uint64_t serial_;
    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Graphic* graphic_ = nullptr;
    Canvas* canvas_ = nullptr;
    int pendingStarts_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;

    Vec3 anchoredPosition_;
    Quat localRotation_;
    std::optional<Vec3> givenEulerAngles_;
    Vec3 localScale_{1, 1, 1};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_;
};

}  // namespace engine
