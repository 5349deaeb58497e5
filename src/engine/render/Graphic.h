#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct DrawContext;

// The component that makes an object visible. Fades set the alpha of its colour.
class Graphic : public Component {
public:
    Color color;

    virtual void Draw(const DrawContext& context) = 0;
};

}  // namespace engine
