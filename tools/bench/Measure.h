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

// This process's proportional share of the memory that it maps, as if no other program were running: the pages of a
// file that the parent process does not map, such as the graphics driver's, count in full however many others share
// them. Otherwise the figure would fall by some 30 MiB whenever other copies of the game draw on the same machine.
double PssMebibytes();

// The game's state is static, so every measurement has a process of its own. Returns what the function did there.
double InOwnProcess(const std::function<double()>& measure);

// One row of the Markdown table on standard output.
void Report(const std::string& what, double measured, double limit, const std::string& unit);

}  // namespace bench
