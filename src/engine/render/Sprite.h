#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Painter;
struct SpriteData;

// A picture: one of content/art/, or one painted from others. Cheap to copy; its pixels are loaded when first drawn
// and dropped when unused.
class Sprite {
public:
    Sprite() = default;

    // "cards/spade_2". A missing sprite is a logged error and comes back empty.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);
    // An opaque picture of that size in canvas units. The function runs whenever the pixels are needed, and must paint
    // the same each time.
    static Sprite Painted(Vec2 size, std::function<void(Painter&)> paint);

    const std::string& name() const;
    Vec2 size() const;  // canvas units
    const SpriteData* data() const { return data_.get(); }

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data_(std::move(data)) {}

    std::shared_ptr<const SpriteData> data_;
};

}  // namespace engine
