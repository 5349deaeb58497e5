/*
 * Keeps the named scene builders and swaps the loaded scene. Load merely records a request;
 * ChangeIfAsked later has Lifecycle destroy top-level objects and build the new scene under the
 * root. Lookups go through the Registry's indexes and skip what is inactive.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

std::map<std::string, Scene::Builder, std::less<>> builders;
std::string activeScene;
std::optional<std::string> requestedScene;
int loads = 0;

std::vector<Ref<Object>> Active(const Index<std::string, Object>::Items& objects) {
    std::vector<Ref<Object>> active;
    for (const auto& [serial, object] : objects) {
        if (object->activeInHierarchy()) active.emplace_back(object);
    }
    return active;
}

}  // namespace

Object& Instantiate(const Template& build, Object& parent) {
    Object& object = parent.AddChild("");
    Lifecycle::Build(object, [&] { build(object); });
    return object;
}

Object& Instantiate(const Template& build, Object& parent, Vec3 worldPosition, Vec3 worldEulerAngles) {
    // Placing runs inside the build, after the template, so it overrides a position or rotation
    // that the template sets.
    const auto buildAndPlace = [&](Object& object) {
        build(object);
        object.SetPosition(worldPosition);
        object.SetEulerAngles(worldEulerAngles);
    };
    return Instantiate(buildAndPlace, parent);
}

void Scene::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders[std::move(name)] = std::move(builder);
}

bool Scene::Exists(std::string_view name) {
    return builders.contains(name);
}

void Scene::Load(std::string name) {
    if (Exists(name)) {
        requestedScene = std::move(name);
    } else {
        // An earlier valid request stays pending.
        Log::Error("There is no scene named \"" + name + "\"");
    }
}

bool Scene::ChangeIfAsked() {
    if (!requestedScene) return false;
    // The request is cleared before anything is destroyed or built, so a Load made during either
    // is kept for the next call instead of being lost.
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    Lifecycle::DestroyTopLevel(false);
    activeScene = name;
    ++loads;
    Lifecycle::Build(root(), [&] { builders.at(name)(root()); });
    return true;
}

int Scene::loadCount() {
    return loads;
}

const std::string& Scene::activeName() {
    return activeScene;
}

Object& Scene::root() {
    return Lifecycle::root();
}

Object* Scene::Find(std::string_view name) {
    // The map is ordered by serial, so of several active objects with one name the oldest is
    // returned.
    for (const auto& [serial, object] : Registry::Get().byName[name]) {
        if (object->activeInHierarchy()) return object;
    }
    return nullptr;
}

Object& Scene::Get(std::string_view name) {
    if (Object* object = Find(name)) return *object;
    throw std::logic_error("No active object is named \"" + std::string(name) + "\"");
}

std::vector<Ref<Object>> Scene::FindAll(std::string_view name) {
    return Active(Registry::Get().byName[name]);
}

std::vector<Ref<Object>> Scene::FindWithTag(std::string_view tag) {
    return Active(Registry::Get().byTag[tag]);
}

Component* Scene::FindComponent(const std::type_info& type) {
    for (const auto& [serial, component] : Registry::Get().byType[std::type_index(type)]) {
        // Tests activeInHierarchy(), where RunningComponents asks for isActiveAndEnabled().
        if (component->activeInHierarchy()) return component;
    }
    return nullptr;
}

}  // namespace engine
