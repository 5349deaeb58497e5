#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Text;

// One line of typed text. A tap gives it the keyboard; a press elsewhere or the return key takes it away.
class InputField : public Control {
public:
    Ref<Text> label;
    int characterLimit = 24;
    Event<std::string> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void Focus();

    void OnPointerDown() override { Focus(); }
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();

    std::string text_;
    bool focused_ = false;
    std::int64_t focusFrame_ = 0;
};

}  // namespace engine
