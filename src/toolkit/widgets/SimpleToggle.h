#pragma once

#include "engine/Names.h"

// The marker of one page of a paged scroll view.
class SimpleToggle : public engine::Component {
public:
    bool isOn = true;
    Ref<Object> onObject, offObject;
    Ref<ScrollView> horizontalScrollSnap;
    int pageID = 0;

    void toggle(bool onoff);
    void TogglePressed();

    void Start() override { toggle(isOn); }
};
