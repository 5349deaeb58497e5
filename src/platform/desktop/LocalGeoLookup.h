#pragma once

#include <string>

#include "platform/GeoLookup.h"
#include "platform/desktop/Desktop.h"

namespace platform {

// Tells where the player is from the clock's time zone, or, when the zone names no place, from the locale's country.
class LocalGeoLookup : public GeoLookup {
public:
    explicit LocalGeoLookup(const DesktopOptions& options);

    std::string locale;  // as "de_DE.UTF-8"

    void Check(std::function<void(const Http::Response&)> onDone) override;
};

}  // namespace platform
