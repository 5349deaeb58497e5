#include "bench/Measure.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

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
    return sorted.at(std::size_t(std::ceil(percent / 100 * double(sorted.size()))) - 1);
}

double PssMebibytes() {
    const std::string totals = engine::ReadFile("/proc/self/smaps_rollup").value_or("");
    return std::stod(totals.substr(totals.find("Pss:") + 4)) / 1024;
}

double InOwnProcess(const std::function<double()>& measure) {
    std::array<int, 2> ends{};
    std::fflush(nullptr);
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    double result = 0;
    const pid_t child = fork();
    if (child == 0) {
        result = measure();
        std::fflush(nullptr);
        _exit(write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
    }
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
