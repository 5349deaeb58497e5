#include "toolkit/layout/DeviceLayout.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "kitebridge/CurrentPlatform.h"

// Only an element of a canvas has anchors; anything else is placed in its parent's space, keeping its depth.
void DeviceDependentPositioning::OnCreate() {
    using Kitebridge::CurrentPlatform;
    const bool onPhone = CurrentPlatform::instance().device == CurrentPlatform::PHONE;
    const Vec2 position = onPhone ? Vec2{phoneX, phoneY} : Vec2{tabletX, tabletY};
    if (object().FindInParents<Canvas>()) {
        object().SetAnchoredPosition(position);
    } else {
        object().SetLocalPosition({position.x, position.y, object().localPosition().z});
    }
}

void DeviceOrientation::Update() {
    const Vec2 size = Screen::windowSize();
    if (size.x == size.y) return;
    const std::string_view orientation = size.x > size.y ? Landscape : Portrait;
    if (orientation != currentOrientation) OrientationChangedEvent.Raise(orientation);
    currentOrientation = orientation;
}
