/*
 * Switches a day's tile between a basic, a claimable and a claimed frame, and animates two of the
 * changes. The still states set outright which parts are active, so they can follow each other in
 * any order, and both animations end by calling one of them.
 */
#include "meta/login/LoginRewardDay.h"

#include "toolkit/ColorTool.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"

void LoginRewardDay::ShowBasicState() {
    ShowRewardIn(dayFrameBasic);
}

void LoginRewardDay::ShowClaimableState() {
    ShowRewardIn(dayFrameClaimable);
}

void LoginRewardDay::ShowRewardIn(const Object& frame) {
    for (Object& part : {rewardObject, rewardText}) {
        // A fade from ShowClaimAnimation may still be running and would override the alpha set
        // next.
        QLTween::Stop(part, false);
        ColorTool::SetAlpha(part, 1);
        part.SetActive(true);
    }
    for (Object& each : {dayFrameBasic, dayFrameClaimable, dayFrameClaimed}) each.SetActive(&each == &frame);
}

void LoginRewardDay::ShowClaimedState() {
    dayFrameClaimed->SetActive(true);
    for (Object& part : {dayFrameBasic, dayFrameClaimable, rewardObject, rewardText}) part.SetActive(false);
}

void LoginRewardDay::ShowClaimAnimation() {
    dayFrameClaimed->SetActive(true);
    const bool holdsItem = object().name().ends_with('4') || object().name().ends_with('7');
    for (Object& part : {rewardObject, rewardText}) {
        if (holdsItem) {
            part.SetActive(false);
        } else {
            QLTween::FadeOut(part, 0.25f, 0, QLTween::EaseType_linear, 0);
        }
    }
    PopupMotion::FadeIn(dayFrameClaimed, 0.5f);
    Object& checkmark = dayFrameClaimed->Child("Checkmark");
    checkmark.SetLocalScale(2);
    QLTween::ScaleIn(checkmark, 0.3f, 0.2f, QLTween::EaseType_linear);
    // The fades take 0.25 seconds, so at 0.27 the faded parts are switched off unseen; the
    // checkmark goes on shrinking until 0.5.
    After(0.27f, [this] { ShowClaimedState(); });
}

void LoginRewardDay::PlayFlipAnimationToBasicState() {
    constexpr float kHalfTurn = 0.5f;
    QLTween::ScaleTo(object(), {0, 1, 1, kHalfTurn, 0, QLTween::EaseType_easeInBack, true});
    After(kHalfTurn, [this] {
        // The width is zero here, so the frames change unseen.
        ShowBasicState();
        QLTween::ScaleIn(object(), kHalfTurn, 0, QLTween::EaseType_easeOutBack);
    });
}
