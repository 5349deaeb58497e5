#pragma once

#include "engine/Names.h"

// One coin of the sign-in bonus: it hops away from the button, shrinks and destroys itself.
class CoinFacebook : public engine::Component {
public:
    float spread = 0.8f;  // world units

    void Start() override;
};
