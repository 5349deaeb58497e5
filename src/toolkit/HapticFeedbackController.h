#pragma once

#include "engine/Names.h"

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

// The one place where a phone port would vibrate; here every request is accepted and has no effect.
// The first one stays for the whole run.
class HapticFeedbackController : public engine::Component {
public:
    static inline Ref<HapticFeedbackController> instance;

    void TriggerFeedback(HapticKind kind);
    void TriggerFeedbackWithDelay(HapticKind kind, float delay);
    void TriggerFeedbackMultipleTimes(HapticKind kind, int loopTimes, float delayBetweenTriggers);

    void OnCreate() override;
};

// Asks for a pulse when there is a controller.
void TriggerHaptic(HapticKind kind);
// The same after a delay, as a sequence of the caller's.
void TriggerHapticWithDelay(engine::Component& owner, HapticKind kind, float delay);
