/*
 * Keeps parts of the play scene in place as the window changes shape. KeepAt places an object at
 * once and adds a component that asks the same function again in every LateUpdate.
 */
#include "scenes/race/RaceParts.h"

#include "engine/scene/Camera.h"

namespace scenes::race {
namespace {

// From here on the end-of-stock panel fits beside a centred tray.
constexpr float kWideAspect = 1.58f;

class AdaptivePlace : public engine::Component {
public:
    std::function<Place()> choose;

    void LateUpdate() override {
        const Place place = choose();
        // Only position and size are compared, so a change of anchor alone goes unnoticed; the
        // function should keep to one anchor.
        if (place.position == shown_.position && place.size == shown_.size) return;
        shown_ = place;
        Put(object(), place);
    }

private:
    Place shown_;
};

}  // namespace

float TraySpread() {
    // At 1024 x 768 the limit is 1.58 * 768 = 1213, so the spread is 0; at 1920 x 1080 it is 1706,
    // so the spread is 72.
    return Screen::width() >= kWideAspect * Screen::height() ? kWideTraySpread : 0;
}

Place EndOfStockCorner() {
    // In a narrow window the centre is 92 + 8 = 100 from the right and 132 + 8 = 140 from the
    // bottom, which leaves a margin of 8 on both sides and puts the panel's top at 272, below the
    // board.
    return At(anchor::kBottomRight, TraySpread() > 0 ? -134 : -(kEndOfStockSize.x / 2 + 8), kEndOfStockSize.y / 2 + 8);
}

Object& KeepAt(Object& object, std::function<Place()> choose) {
    Put(object, choose());
    object.Add<AdaptivePlace>().choose = std::move(choose);
    return object;
}

Object& RightWing(Object& parent, std::string name) {
    return KeepAt(Group(parent, std::move(name)), [] { return At(anchor::kBottom, TraySpread(), 0); });
}

}  // namespace scenes::race
