/*
 * Finds the content folder once, then turns relative paths into full ones and reads whole files
 * from it.
 */
#include "engine/base/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string contentRoot;

// Beside the executable, or one folder up, where the test programs find it.
std::string FindContent() {
    // On Linux this link names the running program, so the search does not depend on the working
    // directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& candidate : {folder / "content", folder.parent_path() / "content"}) {
        bool complete = true;
        // A folder counts only if every one of these entries exists; an incomplete one is passed
        // over for the next candidate.
        for (const char* file : {"art/index.json", "sound/index.json", "text/en.json", "fonts/body.font",
                                 "fonts/headline.font", "fonts/script.font", "config/services.json", "levels"}) {
            complete = complete && std::filesystem::exists(candidate / file);
        }
        if (complete) return candidate;
    }
    throw std::runtime_error("the game's content is missing from " + (folder / "content").string());
}

}  // namespace

const std::string& Content::root() {
    // The search runs on first use only, and not at all if SetRoot has already named a folder.
    if (contentRoot.empty()) contentRoot = FindContent();
    return contentRoot;
}

void Content::SetRoot(std::string folder) {
    contentRoot = std::move(folder);
}

std::string Content::Path(std::string_view relativePath) {
    return root() + '/' + std::string(relativePath);
}

std::optional<std::string> Content::Read(std::string_view relativePath) {
    return ReadFile(Path(relativePath));
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode and the unformatted copy below keep the bytes as they are, which sounds and
    // other non-text files need.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine
