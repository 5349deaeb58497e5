/*
 * Reads the services file once, on first use, and keeps it in memory as two maps: single settings
 * under "section.name", and sections that are lists. Get, Set and Records share that copy, and a
 * key that is absent throws from any of them.
 */
#include "platform/Config.h"

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"

namespace platform {
namespace {

constexpr const char* kFile = "config/services.json";

struct Sections {
    Config::Record settings;
    std::map<std::string, std::vector<Config::Record>> lists;
};

Sections Read() try {
    Sections read;
    // If there is no content, the empty text fails to parse and ends in the same error as a
    // malformed file.
    const auto file = nlohmann::json::parse(engine::Content::Read(kFile).value_or(""));
    for (const auto& [section, body] : file.items()) {
        if (body.is_array()) {
            body.get_to(read.lists[section]);
        } else {
            // {"pages": {"privacy": "x"}} is stored as "pages.privacy" with the value "x". A value
            // that is not a string throws.
            for (const auto& [name, value] : body.items()) value.get_to(read.settings[section + '.' + name]);
        }
    }
    return read;
} catch (const nlohmann::json::exception&) {
    throw std::runtime_error("the game's content is damaged: " + engine::Content::Path(kFile));
}

Sections& Loaded() {
    static Sections sections = Read();
    return sections;
}

template <class Map>
auto& Find(Map& map, const std::string& key) {
    if (!map.contains(key)) throw std::out_of_range(std::string(kFile) + " has no " + key);
    return map.at(key);
}

}  // namespace

const std::string& Config::Get(const std::string& path) {
    return Find(Loaded().settings, path);
}

void Config::Set(const std::string& path, std::string value) {
    // Changes the copy in memory only, and cannot add a setting.
    Find(Loaded().settings, path) = std::move(value);
}

const std::vector<Config::Record>& Config::Records(const std::string& section) {
    return Find(Loaded().lists, section);
}

}  // namespace platform
