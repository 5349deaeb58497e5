#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

// What a sequence waits for. Make one with Seconds, NextFrame or EndOfFrame.
struct Wait {
    enum class Kind { Seconds, EndOfFrame };
    Kind kind = Kind::Seconds;
    float seconds = 0;
};

// Scaled game time; ends in the next frame at the earliest.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
constexpr Wait NextFrame() {
    return Seconds(0);
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// A timed sequence: a coroutine that does nothing until Component::StartSequence takes it. Its arguments go by value.
// With g++ 12, keep `?:`, lambdas and other temporaries out of a co_await expression: name the value first.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

    Coroutine coroutine() const { return coroutine_; }

private:
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

// Refers to a started sequence. Stopping an empty or finished one does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : id_(id) {}

    bool running() const;
    // A sequence that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
