#include "toolkit/PopupOpening.h"

#include "toolkit/ColorTool.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"

void PopupOpening::Play(bool fadeBackdrop) {
    // A closing that the back key cut short, or an earlier opening, would go on from here.
    QLTween::Stop(content, false);
    QLTween::Stop(backdrop, false);
    if (motion.scaleSeconds > 0) {
        content->SetLocalScale(motion.fromScale);
        QLTween::ScaleIn(content, motion.scaleSeconds, 0, QLTween::EaseType_easeOutBack);
    }
    if (fadeBackdrop && motion.fadeSeconds > 0) {
        PopupMotion::FadeIn(backdrop, motion.fadeSeconds, motion.depth);
    } else {
        ColorTool::SetAlpha(backdrop, motion.depth);
    }
}
