/*
 * Compares the longer side with the shorter, so that turning the screen doesn't change the answer.
 */
#include "toolkit/layout/IPhoneXResize.h"

#include <algorithm>

#include "engine/scene/Camera.h"

bool IPhoneXResize::IsLargeScreen() {
    const auto [shortSide, longSide] = std::minmax({Screen::width(), Screen::height()});
    // Whole-number division: 1920 by 1080 gives 1, 2400 by 1080 gives 2.
    return simulateIPhoneX || (shortSide > 0 && longSide / shortSide >= 2);
}

void IPhoneXResize::OnCreate() {
    if (IsLargeScreen()) object().SetLocalScale({scaleX, scaleY, object().localScale().z});
}
