#pragma once

#include "engine/Names.h"

// Each of these adapts its object, when it is created, to a screen of 2:1 or longer (IPhoneXResize::IsLargeScreen).
// With `translate` the values are added to the object's own instead of replacing them.

class IPhoneXCanvas : public engine::Component {
public:
    float matchWidthOrHeight = 1;

    void OnCreate() override;
};

class IPhoneXLayoutGroup : public engine::Component {
public:
    int offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    bool translate = false;

    void OnCreate() override;
};

class IPhoneXPosition : public engine::Component {
public:
    float posX = 0, posY = 0;
    bool translate = false;
    bool activeOnAndroid = true;  // false switches it off on every platform

    void OnCreate() override;
};

class IPhoneXRectSize : public engine::Component {
public:
    float sizeX = 0, sizeY = 0;
    bool translate = false;
    bool stretched = false;  // a stretched rectangle adapts by itself

    void OnCreate() override;
};
