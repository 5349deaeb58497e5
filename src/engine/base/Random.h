#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

// The game's one random source. A seed gives the same numbers on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static int Range(int low, int highExcluded);  // low when the range is empty
    static float Range(float low, float high);
    static float Value();         // in [0, 1)
    static std::uint64_t Bits();  // 64 of them

    template <class List>
    static auto Pick(const List& list) {
        return list.at(Range(0, int(std::size(list))));
    }
};

}  // namespace engine
