#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class Database;
}

namespace platform {

// What a phone's system would remember for the game: its id, achievements, notifications. It is a file apart from the
// settings, so it survives their loss. When it cannot be written, the run goes on with what is in memory.
class DeviceStore {
public:
    // An empty folder keeps nothing.
    explicit DeviceStore(const std::string& folder);
    ~DeviceStore();

    std::string Get(const std::string& key) const;
    // An empty value removes the key.
    void Set(const std::string& key, const std::string& value);
    std::map<std::string, std::string> WithPrefix(const std::string& prefix) const;

private:
    void Load(const std::string& path);

    std::unique_ptr<engine::Database> database_;
    std::map<std::string, std::string> values_;
};

}  // namespace platform
