#pragma once

#include "challenges/ChallengeHandler.h"

// A main level's row of the challenge table, with a challenge object of its own.
ChallengeData MakeChallengeRow(int levelID);
