/*
 * Describes how events reach an analytics provider: the configuration names the provider, the
 * manager creates the matching handler in Init, and each TrackEvent goes on through the handler
 * interface.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace Kitebridge::Analytics {

struct AnalyticsProvider {
    enum class ServiceProvider { EngineAnalytics, GameAnalytics, Adjust, Debug };
};

struct GameAnalyticsKeys {
    std::string gameKey, secretKey;
};

struct AnalyticsConfiguration : engine::Component {
    AnalyticsProvider::ServiceProvider serviceProvider = AnalyticsProvider::ServiceProvider::Adjust;
    engine::Ref<engine::Object> adjustObject;
};

class IAnalyticsHandler {
public:
    // The manager owns its handler through this interface, so deleting it needs a virtual
    // destructor.
    virtual ~IAnalyticsHandler() = default;

    virtual void Init(const AnalyticsConfiguration& configuration) = 0;
    virtual void TrackEvent(std::string_view eventID) = 0;
    virtual void TrackEvent(std::string_view eventID, float value) = 0;
    virtual void TrackEvent(std::string_view eventID, int value) = 0;
};

// Hands events, named by the tokens of AnalyticsHandlerAdjust, to the configured provider. One for the run.
class AnalyticsManager {
public:
    static AnalyticsManager instance;

    void Init(const AnalyticsConfiguration& configuration);
    // An empty id throws ArgumentException.
    void TrackEvent(std::string_view eventID);
    // A double converts to float and to int equally well, so TrackEvent(id, 2.5) is ambiguous and
    // does not compile; write 2.5f.
    void TrackEvent(std::string_view eventID, float value);
    void TrackEvent(std::string_view eventID, int value);

private:
    // Null until Init has found the configured provider in its table.
    std::unique_ptr<IAnalyticsHandler> analyticsHandler;
};

}  // namespace Kitebridge::Analytics
