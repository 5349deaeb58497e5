#pragma once

#include <vector>

#include "engine/Names.h"
#include "engine/render/Sprite.h"

// The race backgrounds of one map part, by background number. Lives with the play scene.
class BackgroundImageHolder : public engine::Component {
public:
    std::vector<Sprite> sprites;
};
