#pragma once

#include <string>

#include "platform/Platform.h"

namespace platform {

struct DesktopOptions {
    std::string dataDir;  // empty: nothing is kept
    std::string cloudDir;
    std::string platform;  // to report instead of a Linux desktop: "Android", "FireOS", "iOS" or "Editor"
    bool offline = false;
    bool developer = false;
    bool simulated = false;  // no page or mail is really opened
    std::string locale;      // as "de_DE.UTF-8"; empty: the machine's, or none in a simulated run
};

// Installs the stand-ins of this folder. Apart from HTTP, nothing that they do leaves the machine.
void InstallDesktop(const DesktopOptions& options);

// The installed stand-in behind an interface, for a tool or test to steer: StandIn<DesktopDevice>(device()).
template <class Desktop, class Interface>
Desktop& StandIn(Interface& service) {
    return dynamic_cast<Desktop&>(service);
}

}  // namespace platform
