#pragma once

#include "engine/scene/Scene.h"

namespace Kitebridge {

// A component whose object outlives scenes from its start on.
class Persistent : public engine::Component {
public:
    void Start() override { object().KeepAcrossScenes(); }
};

// Gives code that is no component a call in every frame.
class ScriptUpdater : public Persistent {
public:
    static inline engine::Event<> OnUpdate;

    void Update() override { OnUpdate.Raise(); }
};

// A base for a component T of which the first stays for the run and later ones destroy their object.
template <class T>
class SigletonBehaviour : public engine::Component {
public:
    static T* instance() {
        if (!stored) stored = engine::Scene::FindComponent<T>();
        return stored.get();
    }

    void OnCreate() override {
        if (instance() != this) object().Destroy();
        object().KeepAcrossScenes();
    }

private:
    static inline engine::Ref<T> stored;
};

// How the framework's log lines spell a flag.
inline std::string ToText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Kitebridge
