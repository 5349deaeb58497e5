/*
 * Activates the popup first, then starts the content and backdrop animations together.
 */
#include "meta/Backdrop.h"

#include "toolkit/PopupMotion.h"

void OpenPopup(Object& popup, Object& content, Object& backdrop) {
    popup.SetActive(true);
    PopupMotion::ScaleIn(content);
    PopupMotion::FadeIn(backdrop, 0.5f, kBackdropAlpha);
}
