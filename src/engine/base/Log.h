#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The game's log: plain lines on standard error. An error is a fault of the program or its content; what merely went
// wrong outside (no network, a damaged record) is a warning.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    static int errorCount();
    // Sends the lines elsewhere; an empty sink restores standard error.
    static void SetSink(Sink sink);
};

}  // namespace engine
