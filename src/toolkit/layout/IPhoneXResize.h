#pragma once

#include "engine/Names.h"

// Rescales its object on screens of 2:1 and longer, when it is created.
class IPhoneXResize : public engine::Component {
public:
    static inline bool simulateIPhoneX = false;

    float scaleX = 1, scaleY = 1;

    static bool IsLargeScreen();

    void OnCreate() override;
};
