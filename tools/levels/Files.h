#pragma once

#include <string>
#include <vector>

#include "cardtable/LevelFile.h"
#include "levels/Slot.h"

namespace levels {

// All of these throw std::runtime_error, naming the file.

std::string ReadText(const std::string& path);
// Makes the folder if need be, and leaves a file alone that already has this text.
void WriteText(const std::string& path, const std::string& text);

std::string PathOf(const std::string& contentFolder, Slot slot);
LevelFile ReadLevel(const std::string& path);
// In the order of their slots.
std::vector<LevelFile> ReadLevels(const std::string& contentFolder);

}  // namespace levels
