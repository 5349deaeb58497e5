#pragma once

#include "engine/Names.h"

// Keeps the first object of its name for the whole run; a copy in a later scene removes itself.
class SingletonObject : public engine::Component {
public:
    void Start() override;
};
