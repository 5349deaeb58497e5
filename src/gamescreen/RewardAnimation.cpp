/*
 * Plays a reward label's rise, pop and vanishing as a set of overlapping tweens that are all
 * queued at once, and can cut them short.
 */
#include "gamescreen/RewardAnimation.h"

#include "engine/ui/Text.h"
#include "toolkit/QLTween.h"

void RewardAnimation::AnimateReward(std::string text) {
    SetActive(true);
    Object& label = object();
    label.Child("Text").Get<RichText>().SetText(std::move(text));
    // A run that was cut short has left the label on its way up.
    QLTween::Stop(label, false);
    label.SetPosition(startPosition->position());

    const Vec3 start = label.position();
    QLTween::MoveTo(label, {start + Vec3{0, 1.5f, 0}, 1.4f, 0, QLTween::EaseType_easeInQuad, false});
    QLTween::ScaleTo(label, {1.6f, 1.6f, 1.6f, 0.3f, 0, QLTween::EaseType_easeOutQuad, true});
    QLTween::ScaleTo(label, {1, 1, 1, 0.3f, 0.3f, QLTween::EaseType_easeInQuad, true});
    // The pop ends at 0.6 seconds. The shrinking runs from 1.1 to 1.4, ending with the rise, so
    // the move back to the start goes unseen.
    QLTween::ScaleOut(label, 0.3f, 1.1f, QLTween::EaseType_easeInBack);
    QLTween::MoveTo(label, {start, 0.1f, 1.4f, QLTween::EaseType_linear, false});
}

void RewardAnimation::StopAnimation() {
    QLTween::Stop(object(), false);
    object().SetLocalScale(0);
    SetActive(false);
}
