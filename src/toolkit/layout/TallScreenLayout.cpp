/*
 * Applies tall-screen settings once, on creation; on shorter screens the objects keep their own
 * values, unless IPhoneXResize::simulateIPhoneX is set.
 */
#include "toolkit/layout/TallScreenLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "toolkit/layout/IPhoneXResize.h"

void IPhoneXCanvas::OnCreate() {
    if (IPhoneXResize::IsLargeScreen()) object().Get<Canvas>().matchWidthOrHeight = matchWidthOrHeight;
}

void IPhoneXLayoutGroup::OnCreate() {
    if (!IPhoneXResize::IsLargeScreen()) return;
    engine::LayoutGroup::Padding& padding = object().Get<engine::LayoutGroup>().padding;
    // `padding` refers to the group's own, so the sums below change it directly. With a left
    // padding of 10 and an offset of 5, `translate` gives 15; without it the padding is cleared
    // first and ends at 5.
    if (!translate) padding = {};
    padding.left += float(offsetLeft);
    padding.right += float(offsetRight);
    padding.top += float(offsetTop);
    padding.bottom += float(offsetBottom);
}

void IPhoneXPosition::OnCreate() {
    if (!IPhoneXResize::IsLargeScreen() || !activeOnAndroid) return;
    object().SetAnchoredPosition(Vec2{posX, posY} + (translate ? object().anchoredPosition() : Vec2{}));
}

void IPhoneXRectSize::OnCreate() {
    if (!IPhoneXResize::IsLargeScreen() || stretched) return;
    object().SetSizeDelta(Vec2{sizeX, sizeY} + (translate ? object().size() : Vec2{}));
}
