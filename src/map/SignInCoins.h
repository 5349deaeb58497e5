#pragma once

#include "engine/Names.h"

// The sound and the shower of coins that go with the sign-in bonus. The coins become children of their source.
void ShowSignInCoins(const Template& coin, Object& source);
