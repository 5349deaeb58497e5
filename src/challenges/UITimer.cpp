/*
 * Shows a countdown that each update works out afresh from the clock and the stored start, so
 * uneven frames add no error.
 */
#include "challenges/UITimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "challenges/Challenge.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace {

std::string SpacedDigits(int number) {
    return fmt::format("{} {}", number / 10, number % 10);
}

}  // namespace

void UITimer::SetTime(int seconds) {
    // 125 seconds show as "0 2" and "0 5"; the minutes wrap after 59.
    timerText1->SetText(SpacedDigits(seconds / 60 % 60));
    timerText2->SetText(SpacedDigits(seconds % 60));
}

void UITimer::StartTimer(DateTime startTime, int availableSeconds, Challenge& currentChallenge) {
    this->startTime = startTime;
    this->availableSeconds = availableSeconds;
    this->currentChallenge = &currentChallenge;
    timerStarted = true;
}

void UITimer::Update() {
    if (!timerStarted) return;
    // Rounding the elapsed time down keeps 1 on display until the time is really up: with 60
    // available, 59.5 elapsed leaves 60 - 59 = 1.
    const int remaining =
        availableSeconds - int(std::floor((platform::device().TrustedNow() - startTime).totalSeconds()));
    SetTime(std::max(remaining, 0));
    if (remaining <= 0) currentChallenge->TimerDone();
}
