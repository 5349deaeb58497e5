/*
 * Switches a button on or off and fades its label to the matching colour over several frames.
 */
#include "toolkit/widgets/ButtonTextFader.h"

#include "engine/time/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

void ButtonTextFader::OnCreate() {
    button = object().Get<Button>();
}

void ButtonTextFader::SetInteractible(bool isInteractible) {
    button->SetInteractable(isInteractible);
    // Otherwise two fades would write the colour at once.
    crossFade.Stop();
    crossFade = StartSequence(CrossFade(isInteractible ? activeColor : inactiveColor));
}

Sequence ButtonTextFader::CrossFade(Color target) {
    const Color start = buttonText->color;
    const double startTime = Time::time();
    // A zero duration skips the loop, and with it the division.
    while (Time::time() < startTime + fadeDuration) {
        buttonText->color = Lerp(start, target, float(Time::time() - startTime) / fadeDuration);
        co_await NextFrame();
    }
    buttonText->color = target;
}
