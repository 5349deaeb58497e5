#pragma once

#include "engine/Names.h"
#include "platform/Analytics.h"

// Sends named analytics events. Those that come before the service is ready are dropped.
class FirebaseEventCreator {
public:
    using Parameter = platform::Analytics::Parameter;
    using Parameters = std::vector<Parameter>;

    static void LogEvent(std::string_view name) { LogEvent(name, BaseParameters()); }
    static void LogEvent(std::string_view name, const Parameter& parameter) { LogEvent(name, Parameters{parameter}); }
    static void LogEvent(std::string_view name, const Parameters& parameters);

    static Parameters BaseParameters() { return {}; }
    static Parameters CreateParameters(const Parameters& parameters) { return parameters; }
    static void DebugLog(const std::string& name) { Log::Info("Firebase Event: " + name); }
};

// Runs the analytics service's start-up check, and then lets it collect unless consent was refused. One for the run.
class FirebaseInitializer : public engine::Component {
public:
    static inline bool isInitialized = false;

    void Start() override;
};
