#pragma once

#include <string>

#include "engine/Names.h"

// A shower of coins that set off from around one object within a second, and fly straight to a counter.
struct CoinFlight {
    Template coin;  // with a UICoin
    Ref<Object> canvas;
    std::string targetName;

    // Coins that have not set off when the owner is deactivated never do.
    void Launch(engine::Component& owner, int count, Object& start) const;
};
