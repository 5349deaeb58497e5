#pragma once

#include "engine/Names.h"

// The puff of light over a card that lengthens a paying streak. Lives for one second.
class CardBlur : public engine::Component {
public:
    void Start() override;
};
