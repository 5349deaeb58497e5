#pragma once

#include "engine/Names.h"

// One silver horseshoe's slot in the refill popup.
class RefillHorseshoe : public engine::Component {
public:
    Ref<Object> horeshoeActive, horeshoeInactive;
    Ref<Object> checkmark;  // marks an empty slot that the refill will fill

    void Init(bool isActive);
    void Activate();
    void ShowCheckmark();
    void HideCheckmark();
};
