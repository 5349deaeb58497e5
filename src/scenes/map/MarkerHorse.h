#pragma once

#include "engine/Names.h"

class LevelSelection;

namespace scenes::map {

// The looks of the map's marker: a horse that stands, and leaps the way the marker moves. It also floats the bubble of
// the dot that it stands on over the jockey's head. Lives on the marker.
class MarkerHorse : public engine::Component {
public:
    Ref<LevelSelection> levelSelection;
    Ref<Object> standing, leaping;

    void LateUpdate() override;

private:
    void LiftBubbleUnderfoot(float seconds);

    std::optional<float> lastX;
    Ref<Object> lifted;
};

}  // namespace scenes::map
