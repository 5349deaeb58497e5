#pragma once

#include "engine/scene/Object.h"

namespace engine {

// Fills a fresh object: gives it its name, components and children.
using Template = std::function<void(Object&)>;

// A new object under the parent, built whole and placed before any of its components is created.
Object& Instantiate(const Template& build, Object& parent);
Object& Instantiate(const Template& build, Object& parent, Vec3 worldPosition, Vec3 worldEulerAngles = {});

// The one loaded scene, and the names of those that can be loaded.
class Scene {
public:
    // Adds the scene's top-level objects to the root. No component is created until it has returned.
    using Builder = std::function<void(Object& root)>;

    static void Register(std::string name, Builder builder);
    static bool Exists(std::string_view name);
    // At the end of the frame; the last request of a frame wins. An unknown name is a logged error.
    static void Load(std::string name);
    static const std::string& activeName();

    static Object& root();

    // Finding sees active objects only, those that outlive scenes included. Get throws where Find gives null.
    static Object* Find(std::string_view name);
    static Object& Get(std::string_view name);
    static std::vector<Ref<Object>> FindAll(std::string_view name);
    static std::vector<Ref<Object>> FindWithTag(std::string_view tag);
    // By exact type.
    template <class T>
    static T* FindComponent() {
        return static_cast<T*>(FindComponent(typeid(T)));
    }

    // Called by the frame loop: carries out the pending load, and tells whether there was one.
    static bool ChangeIfAsked();
    // Grows by one with every load.
    static int loadCount();

private:
    static Component* FindComponent(const std::type_info& type);
};

}  // namespace engine
