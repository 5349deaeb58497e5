#include "toolkit/PopupMotion.h"

#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"

void PopupMotion::ScaleIn(Object& content, float time, float delay) {
    content.SetLocalScale(0);
    QLTween::ScaleIn(content, time, delay, QLTween::EaseType_easeOutBack);
}

void PopupMotion::FadeIn(Object& backdrop, float time, float alpha, float delay) {
    ColorTool::SetAlpha(backdrop, 0);
    QLTween::FadeIn(backdrop, time, delay, QLTween::EaseType_linear, alpha);
}
