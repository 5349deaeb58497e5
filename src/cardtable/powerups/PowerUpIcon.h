#pragma once

#include "engine/Names.h"

// One of the tray's eight small indicators: whether the player holds the silver horseshoe of one value.
class PowerUpIcon : public engine::Component {
public:
    Ref<Object> activeIcon, inactiveIcon;

    void Init(bool isActive) {
        activeIcon->SetActive(isActive);
        inactiveIcon->SetActive(!isActive);
    }
};
