/*
 * Holds the one shared set of services, whose pointers are null until filled.
 */
#include "platform/Platform.h"

namespace platform {

Services& Installed() {
    static Services services;
    return services;
}

}  // namespace platform
