/*
 * Passes each line to the installed sink, or without one to standard error behind a prefix for its
 * level. Errors are also counted, before they are written.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink sink;
int errors = 0;

void Write(Log::Level level, const char* prefix, std::string_view line) {
    if (sink) {
        sink(level, line);
    } else {
        // A string_view need not end in a null, so its length goes along as the precision.
        std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
    }
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(Level::Info, "", line);
}

void Log::Warning(std::string_view line) {
    Write(Level::Warning, "warning: ", line);
}

void Log::Error(std::string_view line) {
    ++errors;
    Write(Level::Error, "error: ", line);
}

int Log::errorCount() {
    return errors;
}

void Log::SetSink(Sink newSink) {
    sink = std::move(newSink);
}

}  // namespace engine
