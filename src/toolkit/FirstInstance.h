#pragma once

#include "engine/Names.h"

// The rule of the services that outlive scenes: the first one becomes `instance` and stays for the run; a later copy
// destroys its object. Call it when the component is created, and go on only when it returns true.
template <class Service>
bool KeepFirstInstance(Ref<Service>& instance, Service& candidate) {
    if (instance && instance != &candidate) {
        candidate.object().Destroy();
        return false;
    }
    instance = candidate;
    candidate.object().KeepAcrossScenes();
    return true;
}
