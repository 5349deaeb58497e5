/*
 * Checks event ids and forwards events to the one provider that the configuration names. Init
 * looks the provider up in a table, creates its handler and starts it; each TrackEvent then
 * rejects an empty id and passes the rest on. With no handler, events are dropped after that
 * check.
 */
#include "kitebridge/analytics/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "kitebridge/Errors.h"
#include "kitebridge/HandlerCreator.h"
#include "kitebridge/analytics/AnalyticsHandlerAdjust.h"

namespace Kitebridge::Analytics {
namespace {

// Neither of these two sends anything.
class AnalyticsHandlerDebug : public IAnalyticsHandler {
public:
    void Init(const AnalyticsConfiguration&) override {}
    void TrackEvent(std::string_view) override {}
    void TrackEvent(std::string_view, float) override {}
    void TrackEvent(std::string_view, int) override {}
};

class AnalyticsHandlerEngineAnalytics : public AnalyticsHandlerDebug {};

void RequireID(std::string_view eventID) {
    // Runs before the handler is looked at, so an empty id shows up even where nothing is sent.
    if (eventID.empty()) throw ArgumentException("eventID must not be an empty string", "eventID");
}

}  // namespace

AnalyticsManager AnalyticsManager::instance;

void AnalyticsManager::Init(const AnalyticsConfiguration& configuration) {
    using Provider = AnalyticsProvider::ServiceProvider;
    const HandlerTable<IAnalyticsHandler, Provider> handler{
        {Provider::EngineAnalytics, HandlerCreator<AnalyticsHandlerEngineAnalytics>::Create},
        {Provider::Adjust, HandlerCreator<AnalyticsHandlerAdjust>::Create},
        {Provider::Debug, HandlerCreator<AnalyticsHandlerDebug>::Create},
    };
    // GameAnalytics has no entry, so choosing it leaves the handler as it was: after a first Init
    // there is none, and events go nowhere.
    if (!handler.contains(configuration.serviceProvider)) return;
    analyticsHandler = handler.at(configuration.serviceProvider)();
    analyticsHandler->Init(configuration);
}

void AnalyticsManager::TrackEvent(std::string_view eventID) {
    RequireID(eventID);
    // Logged even when there is no handler; the overloads with a value write no such line.
    engine::Log::Info("TRACK EVENT: " + std::string(eventID));
    if (analyticsHandler) analyticsHandler->TrackEvent(eventID);
}

void AnalyticsManager::TrackEvent(std::string_view eventID, float value) {
    RequireID(eventID);
    if (analyticsHandler) analyticsHandler->TrackEvent(eventID, value);
}

void AnalyticsManager::TrackEvent(std::string_view eventID, int value) {
    RequireID(eventID);
    if (analyticsHandler) analyticsHandler->TrackEvent(eventID, value);
}

}  // namespace Kitebridge::Analytics
