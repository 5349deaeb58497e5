/*
 * Turns an ease's name into a function that shapes a tween's progress. FindEase searches a table
 * in which each slow-starting curve is combined with the Out and InOut templates, so a curve
 * written as one function yields three names. For the mirrored forms to join up, a curve must give
 * 0 at 0 and 1 at 1.
 */
#include <cmath>
#include <map>
#include <string>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Each family is written once, as the curve that starts slowly; its other two forms are mirror images.
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return Quart(t) * t;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
// Since 2^10 - 1 is 1023, the curve runs from 0 to 1.
float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
// The factors differ by 1, so it ends at 1; below about t = 0.63 it is negative, which is the pull
// backwards.
float Back(float t) {
    return t * t * (2.70158f * t - 1.70158f);
}
float Elastic(float t) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / 0.3f);
}

float Bounce(float t) {
    // Parabolas of the same steepness, each half as wide as the one after it.
    const float x = t * 2.75f;
    if (x < 0.25f) return Quad(0.125f) - Quad(x - 0.125f);
    if (x < 0.75f) return Quad(0.25f) - Quad(x - 0.5f);
    if (x < 1.75f) return Quad(0.5f) - Quad(x - 1.25f);
    return 1 - Quad(x - 2.75f);
}

float Linear(float t) {
    return t;
}
// It overshoots 1 while the cosine is negative, with swings that shrink as t nears 1.
float Spring(float t) {
    return 1 - Cubic(1 - t) * std::cos(3 * kPi * t * t);
}

template <Ease In>
float Out(float t) {
    return 1 - In(1 - t);
}

// The halves meet at 0.5: for Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
template <Ease In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

using Eases = std::map<std::string, Ease, std::less<>>;

template <Ease In>
void AddFamily(Eases& eases, const std::string& name) {
    eases.insert({{"easeIn" + name, In}, {"easeOut" + name, Out<In>}, {"easeInOut" + name, InOut<In>}});
}

Eases AllEases() {
    Eases eases{{"linear", Linear}, {"spring", Spring}};
    AddFamily<Quad>(eases, "Quad");
    AddFamily<Cubic>(eases, "Cubic");
    AddFamily<Quart>(eases, "Quart");
    AddFamily<Quint>(eases, "Quint");
    AddFamily<Sine>(eases, "Sine");
    AddFamily<Expo>(eases, "Expo");
    AddFamily<Circ>(eases, "Circ");
    AddFamily<Bounce>(eases, "Bounce");
    AddFamily<Back>(eases, "Back");
    AddFamily<Elastic>(eases, "Elastic");
    return eases;
}

}  // namespace

Ease FindEase(std::string_view name) {
    static const Eases eases = AllEases();
    const auto found = eases.find(name);
    return found == eases.end() ? nullptr : found->second;
}

}  // namespace engine
