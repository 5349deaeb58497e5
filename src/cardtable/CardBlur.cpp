/*
 * Plays a brief pop of light: it swells while fading in, then shrinks while fading out, ending at
 * 0.4 seconds, before the object is destroyed.
 */
#include "cardtable/CardBlur.h"

#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"

void CardBlur::Start() {
    ColorTool::SetAlpha(object(), 0);
    object().SetLocalScale(1);
    QLTween::ScaleTo(object(), {1.2f, 1.2f, 1.2f, 0.1f, 0, QLTween::EaseType_easeOutQuad, true});
    QLTween::ScaleTo(object(), {0.5f, 0.5f, 0.5f, 0.25f, 0.1f, QLTween::EaseType_easeInQuad, true});
    QLTween::FadeIn(object(), 0.1f, 0, QLTween::EaseType_linear, 0.6f);
    QLTween::FadeOut(object(), 0.25f, 0.15f, QLTween::EaseType_linear, 0);
    object().Destroy(1);
}
