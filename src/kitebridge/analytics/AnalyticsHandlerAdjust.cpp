/*
 * Fills the catalogue of event tokens from the configuration and sends events to the attribution
 * service. Init loads the general tokens and, on Fire OS, lays that platform's own over them;
 * TrackEvent then sends the token it is given. Values are not sent, so the overloads that take one
 * end in the plain TrackEvent.
 */
#include "kitebridge/analytics/AnalyticsHandlerAdjust.h"

#include "engine/base/Log.h"
#include "kitebridge/CurrentPlatform.h"
#include "platform/Analytics.h"
#include "platform/Config.h"

namespace Kitebridge::Analytics {
namespace {

std::string_view& FieldNamed(const std::string& name) {
#define KITEBRIDGE_ENTRY(field) {#field, &AnalyticsHandlerAdjust::field},
    // Built once from the same list that declares the fields, so a new event needs no change here.
    // It holds each field's address, which lets LoadTokens write through the returned reference.
    static const std::map<std::string_view, std::string_view*> fields{KITEBRIDGE_ATTRIBUTION_EVENTS(KITEBRIDGE_ENTRY)};
#undef KITEBRIDGE_ENTRY
    return *fields.at(name);
}

// An event without a token in that column keeps the one it has.
void LoadTokens(const std::string& column) {
    for (const platform::Config::Record& event : platform::Config::Records("attributionEvents")) {
        // A record that has this column but a name outside the list throws std::out_of_range. The
        // field is only a view, so the configuration's text must outlive it.
        if (event.contains(column)) FieldNamed(event.at("name")) = event.at(column);
    }
}

}  // namespace

std::string_view AnalyticsHandlerAdjust::TokenOf(const std::string& name) {
    return FieldNamed(name);
}

void AnalyticsHandlerAdjust::SetFireOSStrings() {
    LoadTokens("tokenFireOS");
}

void AnalyticsHandlerAdjust::Init(const AnalyticsConfiguration& /*configuration*/) {
    LoadTokens("token");
    // Has to come second: an event with both tokens ends up with the Fire OS one, and an event
    // with only the general token keeps that.
    if (CurrentPlatform::instance().platform == CurrentPlatform::FIREOS) SetFireOSStrings();
}

void AnalyticsHandlerAdjust::TrackEvent(std::string_view eventID) {
    const CurrentPlatform& current = CurrentPlatform::instance();
    std::vector<platform::Analytics::Parameter> parameters;
    // In the editor the event goes out without an os parameter.
    if (current.platform != CurrentPlatform::EDITOR)
        parameters.push_back({"os", current.Choose<std::string>("ios", "android", "amazon")});
    platform::attribution().Track(eventID, parameters);
}

void AnalyticsHandlerAdjust::TrackEvent(std::string_view eventID, float /*value*/) {
    engine::Log::Info("Adjust can't track an event with a value!");
    TrackEvent(eventID);
}

void AnalyticsHandlerAdjust::TrackEvent(std::string_view eventID, int value) {
    TrackEvent(eventID, float(value));
}

}  // namespace Kitebridge::Analytics
