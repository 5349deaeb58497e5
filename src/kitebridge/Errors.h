#pragma once

#include <stdexcept>
#include <string>

namespace Kitebridge {

class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, const char* paramName)
        : std::invalid_argument(message), paramName(paramName) {}

    const char* paramName;
};

// The configuration holds no id for the current platform.
class MissingValueInConfigurationException : public std::runtime_error {
public:
    explicit MissingValueInConfigurationException(const std::string& message = "", std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner(std::move(inner)) {}

    std::exception_ptr inner;
};

// Adds a configured record under its id, which must be new.
template <class Map>
void AddConfigured(Map& map, const std::string& id, typename Map::mapped_type value) {
    if (!map.emplace(id, std::move(value)).second)
        throw ArgumentException("The id " + id + " is configured twice", "key");
}

}  // namespace Kitebridge
