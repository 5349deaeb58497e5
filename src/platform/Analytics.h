#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Platform.h"

namespace platform {

// Named events with named parameters.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    virtual ~Analytics() = default;

    // Answers with the name of a status; all is well when it is "Available".
    virtual void CheckDependencies(std::function<void(const std::string& status)> onDone) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

// Events that are known by a token, for telling which campaign brought a player.
class Attribution {
public:
    struct Setup {
        std::string appToken;
        std::string environment = "production";
        std::string logLevel = "Info";
        bool bufferEvents = true;
        bool sendInBackground = false;
        bool launchDeferredDeepLinks = true;
        std::function<void(std::string_view)> log;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Setup& setup) = 0;
    virtual void Track(std::string_view token, const std::vector<Analytics::Parameter>& callbackParameters) = 0;
};

}  // namespace platform
