/*
 * Declares the builders that fill a root with the title scenes.
 */
#pragma once

#include "engine/Names.h"

namespace scenes {

void BuildAndroidPreStartScreen(Object& root);
void BuildStartScreen(Object& root);

}  // namespace scenes
