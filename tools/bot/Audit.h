#pragma once

#include "engine/Names.h"

namespace bot {

// Runs one frame, and throws when it has stored a claim without storing the reward as well. The store is written frame
// by frame, so a kill just then would have lost the reward; and a reward stored a frame before its claim would have
// been paid again after a kill between the two, because the claim's own frame then fails this audit.
void AuditFrame(const Action& step);

}  // namespace bot
