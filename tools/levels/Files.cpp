/*
 * Reads and writes level files, and turns slots into paths in the content folder. Reading goes
 * from slot to path to text to parsed level, and a parse error is passed on with the path in
 * front.
 */
#include "levels/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace levels {

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    if (std::filesystem::exists(path) && ReadText(path) == text) return;
    // The path is made absolute first because a bare file name has an empty parent.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // A full disk must not cost the file that was there.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    // Flushing inside the check brings out write errors before the rename replaces the old file.
    if (!(file << text).flush()) throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(draft, path);
}

std::string PathOf(const std::string& contentFolder, Slot slot) {
    return contentFolder + "/" + (slot.isBonus() ? LevelFile::BonusPath : LevelFile::MainPath)(slot.number());
}

LevelFile ReadLevel(const std::string& path) try {
    return LevelFile::Parse(ReadText(path));
} catch (const std::invalid_argument& error) {
    throw std::runtime_error(path + ": " + error.what());
}

std::vector<LevelFile> ReadLevels(const std::string& contentFolder) {
    std::vector<LevelFile> levels;
    for (int index = 0; index < kLevels; ++index) levels.push_back(ReadLevel(PathOf(contentFolder, {index})));
    return levels;
}

}  // namespace levels
