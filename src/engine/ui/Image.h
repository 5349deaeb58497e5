#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// A picture that fills its object's rectangle; a nine-slice sprite keeps its corners. Draws nothing without a sprite.
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };

    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;
    Fit fit = Fit::Stretch;
    float fillAmount = 1;  // the share that is shown, from the left

    void Draw(const DrawContext& context) override;
};

}  // namespace engine
