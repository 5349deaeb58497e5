/*
 * Remembers the frame count of the latest noted motion, and answers both questions by comparing
 * with it.
 */
#include "engine/time/PassingMotion.h"

#include "engine/time/Time.h"

namespace engine {
namespace {
std::int64_t notedInStep = -1;
}  // namespace

void PassingMotion::Note() {
    notedInStep = Time::frameCount();
}

bool PassingMotion::InLatestStep() {
    return notedInStep == Time::frameCount();
}

bool PassingMotion::After(std::int64_t step) {
    return notedInStep > step;
}

}  // namespace engine
