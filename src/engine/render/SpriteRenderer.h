#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// A picture in the world, outside any canvas, centred on its object. The lower its z the later it is drawn; at equal z
// tree order decides.
class SpriteRenderer : public Graphic {
public:
    // Which way the object must point for the picture to show. Back shows it the right way round from behind.
    enum class Side { Both, Front, Back };

    SpriteRenderer(Sprite sprite, Vec2 size, Side side = Side::Both)
        : sprite(std::move(sprite)), size(size), side(side) {}

    Sprite sprite;
    Vec2 size;  // in the object's own units
    Side side;

    void Draw(const DrawContext& context) override;
};

}  // namespace engine
