#pragma once

#include <vector>

#include "engine/Names.h"

// Of one object for each jockey level, shows the player's.
class ObjectSwitcher : public engine::Component {
public:
    std::vector<Ref<Object>> objects;

    void UpdateObject();

    void OnCreate() override { UpdateObject(); }
};
