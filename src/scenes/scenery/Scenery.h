#pragma once

// The pictures of the places. A map part is 0 to 3, or 4 for the bonus map.

#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Object;
}

namespace scenes::scenery {

// Backdrops are 2560 by 1080 and bear cropping to their middle 1440. Nothing is painted until one is first shown.
// A part's backdrops count from 0, six to a track; one that the part does not have is a std::out_of_range.
engine::Sprite RaceBackdrop(int mapPart, int backgroundID);
int RaceBackdropCount(int mapPart);
engine::Sprite TitleBackdrop();

// Canvas units: x from the strip's left edge, y up from its middle. Each position is on the middle of the course.
struct MapLayout {
    float width = 0;
    std::vector<engine::Vec2> dots;
    engine::Vec2 previousSign, nextSign;
};

MapLayout LayOutMap(int mapPart);
// Adds the child "Scenery" to a rectangle that is as wide as the layout and 1080 high.
void AddMapScenery(engine::Object& content, int mapPart);

}  // namespace scenes::scenery
