#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Places its object's active children, which keep their own sizes, in every frame. The block is centred.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    explicit LayoutGroup(Kind kind, Vec2 spacing = {}, int columns = 1)
        : kind(kind), spacing(spacing), columns(columns) {}

    Kind kind;
    Vec2 spacing;
    int columns;  // of a grid
    Padding padding;
    // The object takes the block's width (row) or height (column, grid), as the content of a scroll view must.
    bool fitsContent = false;

    // Lays the children out now, for code that needs their positions within the frame.
    void Apply();

    void OnEnable() override { Apply(); }
};

}  // namespace engine
