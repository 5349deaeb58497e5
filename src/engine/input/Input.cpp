#include "engine/input/Input.h"

#include <deque>
#include <optional>
#include <utility>

#include "engine/time/Time.h"

namespace engine {
namespace {

// A button whose changes are queued, so that each frame sees at most one press and the release that follows it.
struct Key {
    struct Change {
        bool down;
        Vec2 where;
    };

    std::deque<Change> queue;
    bool held = false, wentDown = false, wentUp = false;

    void Feed(bool down, Vec2 where = {}) {
        if (down != (queue.empty() ? held : queue.back().down)) queue.push_back({down, where});
    }

    // Returns where the first of this frame's changes happened.
    std::optional<Vec2> BeginFrame() {
        wentDown = wentUp = false;
        if (queue.empty()) return std::nullopt;
        const Vec2 where = queue.front().where;
        while (!queue.empty() && !wentUp) {
            held = queue.front().down;
            (held ? wentDown : wentUp) = true;
            queue.pop_front();
        }
        return where;
    }
};

// What this frame reads, and what has been fed for the next.
struct Loose {
    Vec2 position;
    float wheel = 0;
    std::string text;
};

Key pointer, back;
Loose current, fed;
int captures = 0;
double inputTime = 0;

bool Hears(Input::Reader reader) {
    return captures == 0 || reader == Input::Reader::System;
}

}  // namespace

void Input::BeginCapture() {
    ++captures;
}

// The press that ended the capture is used up; a quick one would otherwise still count for the rest of this frame.
void Input::EndCapture() {
    --captures;
    pointer.wentDown = back.wentDown = false;
}

Vec2 Input::pointerPosition() {
    return current.position;
}
bool Input::pointerHeld(Reader reader) {
    return Hears(reader) && (pointer.held || pointer.wentDown);
}
bool Input::pointerWentDown(Reader reader) {
    return Hears(reader) && pointer.wentDown;
}
bool Input::pointerWentUp() {
    return pointer.wentUp;
}
float Input::wheel() {
    return current.wheel;
}
bool Input::backHeld(Reader reader) {
    return Hears(reader) && (back.held || back.wentDown);
}
bool Input::backWentDown(Reader reader) {
    return Hears(reader) && back.wentDown;
}
bool Input::backWentUp() {
    return back.wentUp;
}
const std::string& Input::typedText() {
    return current.text;
}
double Input::lastInputTime() {
    return inputTime;
}

void Input::MovePointer(Vec2 screenPoint) {
    fed.position = screenPoint;
}
void Input::SetPointerDown(bool down) {
    pointer.Feed(down, fed.position);
}
void Input::TurnWheel(float notches) {
    fed.wheel += notches;
}
void Input::SetBackDown(bool down) {
    back.Feed(down);
}
void Input::Type(const std::string& text) {
    fed.text += text;
}

void Input::BeginFrame() {
    const bool came = fed.position != current.position || fed.wheel != 0 || !fed.text.empty() ||
                      !pointer.queue.empty() || !back.queue.empty() || pointer.held || back.held;
    if (came) inputTime = Time::unscaledTime();
    current = std::exchange(fed, {.position = fed.position});
    current.position = pointer.BeginFrame().value_or(current.position);
    back.BeginFrame();
}

}  // namespace engine
