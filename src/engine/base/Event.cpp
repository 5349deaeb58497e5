/*
 * Shields callers such as Event::Raise from a std::exception; other thrown types pass through.
 */
#include "engine/base/Event.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

void Guarded(const Action& action) {
    try {
        // Calling an empty Action would throw, so it is skipped.
        if (action) action();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception: ") + error.what());
    }
}

}  // namespace engine
