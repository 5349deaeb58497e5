#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {
// The standard fixes this generator's numbers but not those of its distributions, so the ranges are made here.
std::mt19937_64 generator;
}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Random::Range(int low, int highExcluded) {
    if (highExcluded <= low) return low;
    const auto span = std::uint64_t(std::int64_t(highExcluded) - low);
    return int(low + std::int64_t(generator() % span));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

float Random::Value() {
    return float(generator() >> 40) / float(1 << 24);
}

std::uint64_t Random::Bits() {
    return generator();
}

}  // namespace engine
