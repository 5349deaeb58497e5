#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The built content folder (art/ sound/ text/ fonts/ levels/ config/), found beside the executable.
class Content {
public:
    // Throws std::runtime_error when there is no content folder.
    static const std::string& root();
    static void SetRoot(std::string folder);

    static std::string Path(std::string_view relativePath);
    static std::optional<std::string> Read(std::string_view relativePath);
};

// A whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
