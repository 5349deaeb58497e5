#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The key-value store that outlives the run. A write is readable at once; all writes of one frame reach the disk
// together at its end. A key that is absent, or holds another type, reads as the fallback.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    // Opens the store in the folder, making both when needed; a damaged file is set aside. Throws std::runtime_error
    // when another process has the folder open. Until it is opened the store lives in memory only.
    static void Open(const std::string& folder);
    // Makes the folder when needed and takes it for this process, ahead of opening the store in it, with the same
    // errors as Open.
    static void Claim(const std::string& folder);
    static void Close();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::optional<Value> Get(std::string_view key);
    static bool HasKey(std::string_view key);
    static std::vector<std::pair<std::string, Value>> All();  // by key

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void Set(std::string_view key, Value value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Called by the frame loop. A commit that fails is logged and tried again later.
    static void Commit();
};

}  // namespace engine
