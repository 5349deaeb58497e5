/*
 * Delayed and repeated requests all end in TriggerHaptic, which looks up the shared `instance`
 * once the delay has passed, not when the request is made.
 */
#include "toolkit/HapticFeedbackController.h"

#include "toolkit/FirstInstance.h"

void HapticFeedbackController::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void HapticFeedbackController::TriggerFeedback(HapticKind /*kind*/) {}

void HapticFeedbackController::TriggerFeedbackWithDelay(HapticKind kind, float delay) {
    TriggerHapticWithDelay(*this, kind, delay);
}

// Schedules the pulses up front: three loops 0.2 apart get delays of 0, 0.2 and 0.4, and a count
// of 0 gets none.
void HapticFeedbackController::TriggerFeedbackMultipleTimes(HapticKind kind, int loopTimes,
                                                            float delayBetweenTriggers) {
    for (int i = 0; i < loopTimes; ++i) TriggerFeedbackWithDelay(kind, float(i) * delayBetweenTriggers);
}

void TriggerHaptic(HapticKind kind) {
    if (HapticFeedbackController::instance) HapticFeedbackController::instance->TriggerFeedback(kind);
}

void TriggerHapticWithDelay(engine::Component& owner, HapticKind kind, float delay) {
    owner.After(delay, [kind] { TriggerHaptic(kind); });
}
