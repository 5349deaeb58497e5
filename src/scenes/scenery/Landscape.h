#pragma once

#include "scenes/scenery/Stage.h"

namespace scenes::scenery {

// A finished picture of any length, which can paint any stretch of itself.
class Landscape {
public:
    explicit Landscape(Stage&& stage);

    const Land& land() const { return land_; }
    // Fills the painter with the stretch that begins at `left`.
    void Paint(engine::Painter& painter, float left) const;

    bool mown = false;  // stripes run towards us over the grass before the course

private:
    Land land_;
    std::vector<Figure> figures_;
};

}  // namespace scenes::scenery
