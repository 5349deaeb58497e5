/*
 * Turns analytics and attribution events into text lines in an EventLog, which the two services
 * can share. Write keeps the latest lines in memory and, if there is a path, appends them to the
 * file with the time in front. Analytics events are dropped until collection is enabled;
 * attribution events do not depend on that switch.
 */
#include "platform/desktop/LocalAnalytics.h"

#include <cstdio>
#include <fstream>

#include <fmt/core.h>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace platform {
namespace {
constexpr std::streamoff kLargestLog = std::streamoff(128) * 1024;
constexpr std::size_t kRecentLines = 200;
}  // namespace

void EventLog::Write(std::string_view kind, std::string_view name,
                     const std::vector<Analytics::Parameter>& parameters) {
    std::string line = fmt::format("{} {}", kind, name);
    for (const Analytics::Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    recent_.push_back(line);
    if (recent_.size() > kRecentLines) recent_.pop_front();
    if (path_.empty()) return;

    std::ofstream file(path_, std::ios::app);
    file << engine::Clock::UtcNow().ToIsoString() << ' ' << line << std::endl;
    // Checked after writing, so the line that passes 128 * 1024 = 131072 bytes still goes to the
    // old file, and the next Write creates a new one.
    if (file.tellp() > kLargestLog) std::rename(path_.c_str(), (path_ + ".old").c_str());
}

void LocalAnalytics::CheckDependencies(std::function<void(const std::string&)> onDone) {
    // The status is copied now, so a later change of dependencyStatus does not alter this answer.
    engine::Post([onDone, status = dependencyStatus] { onDone(status); });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (collecting) log->Write("analytics", name, parameters);
}

void LocalAttribution::Start(const Setup& setup) {
    if (setup.log) setup.log("Attribution events go to the local log (" + setup.environment + ")");
}

void LocalAttribution::Track(std::string_view token, const std::vector<Analytics::Parameter>& callbackParameters) {
    log_->Write("attribution", token, callbackParameters);
}

}  // namespace platform
