#pragma once

#include <functional>

#include "platform/Http.h"

namespace platform {

// Where the device is, for a game that knows no address of a geo-IP lookup service: it answers as such a service would,
// with a JSON body that holds "country_code" and "location" with "is_eu", or with an error when it cannot tell.
class GeoLookup {
public:
    virtual ~GeoLookup() = default;

    virtual void Check(std::function<void(const Http::Response&)> onDone) = 0;
};

}  // namespace platform
