#pragma once

#include "engine/Names.h"

// Puts its object, when it is created, at the phone's position on a phone and at the tablet's anywhere else.
class DeviceDependentPositioning : public engine::Component {
public:
    float phoneX = 0, phoneY = 0, tabletX = 0, tabletY = 0;

    void OnCreate() override;
};

// Reports when the screen changes between portrait and landscape, and what it is in the first frame.
class DeviceOrientation : public engine::Component {
public:
    static constexpr std::string_view Portrait = "portrait";
    static constexpr std::string_view Landscape = "landscape";

    std::string currentOrientation;
    Event<std::string_view> OrientationChangedEvent;

    void Update() override;
};

// These three only carry values for a builder to read.

class PhonePosition : public engine::Component {
public:
    float posX = 0, posY = 0;
    bool translate = false;
};

class PhoneResize : public engine::Component {
public:
    float scaleX = 1, scaleY = 1;
};

class UIComponentScaler : public engine::Component {};
