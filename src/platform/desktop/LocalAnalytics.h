#pragma once

#include <deque>

#include "platform/Analytics.h"

namespace platform {

// "events.log" in the data folder, a line an event. When it is full it becomes "events.log.old" and starts afresh.
class EventLog {
public:
    // An empty folder keeps nothing.
    explicit EventLog(const std::string& folder) : path_(folder.empty() ? "" : folder + "/events.log") {}

    void Write(std::string_view kind, std::string_view name, const std::vector<Analytics::Parameter>& parameters);
    // This run's last lines, without their times: "analytics tutorial step=3".
    const std::deque<std::string>& recent() const { return recent_; }

private:
    std::string path_;
    std::deque<std::string> recent_;
};

class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::shared_ptr<EventLog> log) : log(std::move(log)) {}

    std::shared_ptr<EventLog> log;
    std::string dependencyStatus = "Available";
    bool collecting = false;

    void CheckDependencies(std::function<void(const std::string&)> onDone) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
};

class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

    void Start(const Setup& setup) override;
    void Track(std::string_view token, const std::vector<Analytics::Parameter>& callbackParameters) override;

private:
    std::shared_ptr<EventLog> log_;
};

}  // namespace platform
