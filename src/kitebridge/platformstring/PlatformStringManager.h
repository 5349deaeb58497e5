#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Kitebridge::PlatformString {

struct PlatformStringData {
    std::string id, stringIOS, stringAndroid, stringFireOS;
};

struct PlatformStringConfiguration : engine::Component {
    std::vector<PlatformStringData> stringData;
};

// Texts that differ by platform, such as the store's address. One for the run.
class PlatformStringManager {
public:
    static PlatformStringManager instance;

    void Init(const PlatformStringConfiguration& configuration);
    const std::string& GetString(const std::string& stringID) const;

private:
    std::map<std::string, std::string> platformStrings;
};

}  // namespace Kitebridge::PlatformString
