#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// The ids, tokens, keys and addresses of the outside services, from content/config/services.json.
class Config {
public:
    using Record = std::map<std::string, std::string>;

    // By section and name, as "pages.privacy". A setting that does not exist throws std::out_of_range.
    static const std::string& Get(const std::string& path);
    static void Set(const std::string& path, std::string value);
    // A section that is a list, as "achievements".
    static const std::vector<Record>& Records(const std::string& section);
};

}  // namespace platform
