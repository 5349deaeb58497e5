#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace levels {

// Random numbers that are the same with every compiler and library, so that the levels can be made again anywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) { state = Next(); }

    int Below(int count) { return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(count) >> 32); }
    // Both ends included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int count) { return Below(count) == 0; }
    double Fraction() { return Below(1 << 24) / double{1 << 24}; }

    // A twentieth at a time, so that the same value comes up again.
    double Around(double value, double spread) {
        const int steps = static_cast<int>(std::lround(spread * 20));
        return value + Between(-steps, steps) / 20.0;
    }

    template <typename T>
    T Pick(std::initializer_list<T> options) {
        return From(options);
    }
    template <typename Range>
    auto From(const Range& options) {
        return *std::next(std::begin(options), Below(static_cast<int>(std::size(options))));
    }

private:
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

}  // namespace levels
