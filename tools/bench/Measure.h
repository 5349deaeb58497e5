#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

double Milliseconds(const std::function<void()>& work);

// Times in milliseconds.
class Samples {
public:
    void Add(double milliseconds) { times_.push_back(milliseconds); }
    void Time(const std::function<void()>& work) { Add(Milliseconds(work)); }
    double Percentile(double percent) const;

private:
    std::vector<double> times_;
};

// This process's proportional share of the memory that it maps.
double PssMebibytes();

// The game's state is static, so every measurement has a process of its own. Returns what the function did there.
double InOwnProcess(const std::function<double()>& measure);

// One row of the Markdown table on standard output.
void Report(const std::string& what, double measured, double limit, const std::string& unit);

}  // namespace bench
