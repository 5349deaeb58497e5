#pragma once

#include <vector>

#include "engine/Names.h"

// A scene's spare background pictures.
class BackgroundImages : public engine::Component {
public:
    std::vector<Sprite> images;
};
