#include "toolkit/SingletonObject.h"

void SingletonObject::Start() {
    // Objects are found in the order in which they were made.
    if (Scene::Find(object().name()) == &object()) {
        object().KeepAcrossScenes();
    } else {
        object().Destroy();
    }
}
