#pragma once

#include "engine/Names.h"

namespace bot {

// Runs one frame, and throws when it has stored a claim without storing the reward as well. The store is written frame
// by frame, so a kill just then would have lost the reward.
void AuditFrame(const Action& step);

}  // namespace bot
