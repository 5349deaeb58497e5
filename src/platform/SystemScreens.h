#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a phone's own services would put on the screen, as the desktop's stand-ins ask for it. The scenes layer draws
// them over everything; they work at time scale 0, and no input reaches the game while one is up.
struct SystemScreens {
    struct Answer {
        bool accepted = false;
        bool waitedOut = false;  // the countdown had ended
        std::string text;
    };

    // "systemDialog", with "acceptButton", "cancelButton" (the back key too) and "nameField".
    struct Dialog {
        std::string title, message;
        std::string picture;         // a sprite, or empty
        std::string product;         // a product of the store, shown by its own picture in place of that
        std::string accept, cancel;  // a button without a label is left out
        std::optional<std::string> input;
        float countdown = 0;  // seconds until it can be accepted
        bool fullScreen = false;
        std::function<void(const Answer&)> onClose;
    };

    // "systemList", with "closeButton".
    struct List {
        struct Row {
            std::string picture, title, detail, value;
            bool achieved = true;
            float progress = 0;  // from 0 to 1, while it is not achieved
        };

        std::string title;
        std::vector<Row> rows;
    };

    static inline std::function<void(Dialog)> showDialog;
    static inline std::function<void(const List&)> showList;
};

}  // namespace platform
