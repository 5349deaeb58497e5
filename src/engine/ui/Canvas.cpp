/*
 * Sizes an outermost canvas to the screen and scales its height to twice the camera's mainSize; a
 * nested one is left alone.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace engine {

void Canvas::Fit() {
    if (object().parent()->FindInParents<Canvas>()) return;
    const float heightForWidth = referenceResolution.x / Screen::aspect();
    // At match 0 and aspect 4:3, 1920 by 1080 becomes 1440 high.
    const float height =
        referenceResolution.y * std::pow(heightForWidth / referenceResolution.y, 1 - matchWidthOrHeight);
    object().SetSizeDelta({height * float(Screen::width()) / float(Screen::height()), height});
    object().SetLocalScale(2 * Camera::mainSize() / height);
}

}  // namespace engine
