#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

// Names one lifetime: a slot, and the generation that the slot had while that life lasted.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const;
    bool operator==(const Lifetime&) const = default;
};

// Base of everything that a Ref may point to or that may own a callback.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifetime lifetime() const { return lifetime_; }

private:
    Lifetime lifetime_;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

template <class U, class T>
concept ReachableAs = std::convertible_to<U*, T*>;

// A checked reference: null once its target is gone. Using a null one throws. T may be only declared where a Ref is
// merely stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <ReachableAs<T> U>
    Ref(U* target) : target_(target) {
        if (target) lifetime_ = target->lifetime();
    }
    template <ReachableAs<T> U>
    Ref(U& target) : Ref(&target) {}
    template <ReachableAs<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return lifetime_.alive() ? target_ : nullptr; }
    T& operator*() const {
        if (!lifetime_.alive()) ThrowNullReference(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }
    explicit operator bool() const { return lifetime_.alive(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace engine
