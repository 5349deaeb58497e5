/*
 * Times work, ranks the times, adds up memory from Linux's /proc and prints the results as table
 * rows. A measurement can run in a forked child that sends one number back through a pipe, so that
 * the state it builds ends with it. The memory figure relies on the same arrangement, because it
 * compares the process with its parent.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Content.h"

namespace bench {

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = times_;
    std::ranges::sort(sorted);
    // The nearest rank, without interpolation: for nine times the median is ceil(4.5) = 5, at
    // index 4. With no samples the index wraps round and at() throws.
    return sorted.at(std::size_t(std::ceil(percent / 100 * double(sorted.size()))) - 1);
}

namespace {

// The file that a line of a process's maps or smaps is about, if it is the first line of a mapping of a file.
std::string_view FileOf(std::string_view line) {
    const std::size_t slash = line.find(" /");
    return slash == std::string_view::npos ? "" : line.substr(slash + 1);
}

// A mapping opens with an address range such as 5000-6000, whereas a counter line has a name like
// Pss: before its first space.
bool StartsMapping(std::string_view line) {
    return line.substr(0, line.find(' ')).find('-') != std::string_view::npos;
}

}  // namespace

double PssMebibytes() {
    std::set<std::string, std::less<>> parentFiles;
    std::istringstream parentMaps(engine::ReadFile("/proc/" + std::to_string(getppid()) + "/maps").value_or(""));
    for (std::string line; std::getline(parentMaps, line);) parentFiles.emplace(FileOf(line));

    std::istringstream smaps(engine::ReadFile("/proc/self/smaps").value_or(""));
    bool whole = false;
    double kibibytes = 0;
    for (std::string line; std::getline(smaps, line);) {
        if (StartsMapping(line)) {
            whole = !FileOf(line).empty() && !parentFiles.contains(FileOf(line));
        } else if (line.starts_with(whole ? "Rss:" : "Pss:")) {
            // Both prefixes are four characters long, and their colon keeps out counters such as
            // Pss_Dirty. The number ends before the unit, where stod stops.
            kibibytes += std::stod(line.substr(4));
        }
    }
    return kibibytes / 1024;
}

double InOwnProcess(const std::function<double()>& measure) {
    std::array<int, 2> ends{};
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    double result = 0;
    const pid_t child = fork();
    if (child == 0) {
        result = measure();
        std::fflush(nullptr);
        // _exit skips static destructors and the flushing of streams, hence the flush by hand just
        // before.
        _exit(write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
    }
    // Without this the parent would hold the pipe open itself, and the read below would wait
    // forever for a child that died without an answer.
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("a measurement failed");
    return result;
}

void Report(const std::string& what, double measured, double limit, const std::string& unit) {
    fmt::print("| {} | {:.3g}{} | {:.3g}{} | {} |\n", what, measured, unit, limit, unit,
               measured <= limit ? "yes" : "**no**");
    std::fflush(stdout);
}

}  // namespace bench
