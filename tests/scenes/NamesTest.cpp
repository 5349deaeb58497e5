/*
 * Searches the game's sources for text that looks like the name of a term or a sprite, and checks
 * that each one exists. A misspelt name is thus found even if no test opens the screen that uses
 * it.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

// The first group of every match in the game's sources. This reaches names that no view shows.
std::vector<std::string> InSources(const std::regex& pattern) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Lines without a quote cannot match, and skipping them spares the slow regex.
            if (line.starts_with("#include") || line.find('"') == std::string::npos) continue;
            found.insert(found.end(), std::sregex_token_iterator(line.begin(), line.end(), pattern, 1), {});
        }
    }
    return found;
}

using NamesTest = GameTest;

TEST_F(NamesTest, EveryTermInTheSourcesExists) {
    Prepare();
    // The character after the closing quote must end an argument or a value, so a prefix that is
    // joined with + is not taken for a whole name.
    const auto terms =
        InSources(std::regex(R"re("([a-zA-Z]+_(?:text|button)_\w+|(?:system|conflict|signin)_\w+)"[,);}])re"));
    // Without a match the loop would check nothing and pass.
    ASSERT_FALSE(terms.empty());
    for (const std::string& term : terms) EXPECT_TRUE(engine::Localization::HasTerm(term)) << term;
}

TEST_F(NamesTest, EverySpriteInTheSourcesExists) {
    Prepare();
    const auto sprites = InSources(std::regex(R"re("((?:ui|icons|items|prizes|popups|race|map|title)/\w+)"[,);}])re"));
    ASSERT_FALSE(sprites.empty());
    for (const std::string& sprite : sprites) EXPECT_TRUE(Sprite::Named(sprite)) << sprite;
}

}  // namespace
