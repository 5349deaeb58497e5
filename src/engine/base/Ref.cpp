#include "engine/base/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

struct Slots {
    // Slot 0 is never handed out, and its generation never matches: that is the empty lifetime.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

// Never destroyed, because static objects may still be Tracked when the program ends.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

bool Lifetime::alive() const {
    return TheSlots().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(std::uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
    }
    lifetime_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    ++TheSlots().generations[lifetime_.slot];
    TheSlots().free.push_back(lifetime_.slot);
}

void ThrowNullReference(const std::type_info& pointerType) {
    throw std::logic_error("Null reference: " + TypeName(pointerType));
}

}  // namespace engine
