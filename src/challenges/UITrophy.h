#pragma once

#include <string>

#include "engine/Names.h"

class TrophyCounter;

// One won trophy on its way from a level dot to the map's counter, which it raises by one. It sets off when it is
// created, and destroys itself.
class UITrophy : public engine::Component {
public:
    std::string targetPosGOName = "TrophyTargetPosition";

    void Move(float delay);

    void OnCreate() override;

private:
    void Arrive();

    Ref<TrophyCounter> counter;
};
