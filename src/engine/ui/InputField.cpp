/*
 * Edits a line of UTF-8 text while focused: Update applies the frame's typed bytes in order, then
 * Refresh shows the result with a bar as cursor.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool ContinuesACharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

// Continuation bytes, 10xxxxxx, go first, then the lead byte, so no partial character remains.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesACharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Refresh();
}

void InputField::Focus() {
    focused_ = true;
    focusFrame_ = Time::frameCount();
    Refresh();
}

void InputField::OnDisable() {
    Control::OnDisable();
    focused_ = false;
    Refresh();
}

void InputField::Update() {
    if (!focused_) return;
    // The press that gave the focus must not also take it away in the same frame.
    if (Input::pointerWentDown() && Time::frameCount() != focusFrame_) focused_ = false;
    for (const char byte : Input::typedText()) {
        if (byte == '\n') {
            // Cleared before the event, so a handler can call Focus and keep it.
            focused_ = false;
            onSubmit.Raise(text_);
            break;
        }
        byte == '\b' ? RemoveLastCharacter(text_) : text_.push_back(byte);
    }
    while (int(text_.size()) > characterLimit) RemoveLastCharacter(text_);
    Refresh();
}

void InputField::Refresh() {
    if (label) label->SetText(focused_ ? text_ + '|' : text_);
}

}  // namespace engine
