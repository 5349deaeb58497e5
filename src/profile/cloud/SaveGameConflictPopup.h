#pragma once

#include "engine/Names.h"

class PopupOpening;

// Sets the device's save beside the cloud's and makes the player choose. Lives with the cloud handler.
class SaveGameConflictPopup : public engine::Component {
public:
    struct Summary {
        std::string level, stars, trophies, coins, date;
    };

    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder;
    Ref<Text> level1, stars1, trophies1, coins1, date1;  // the device's
    Ref<Text> level2, stars2, trophies2, coins2, date2;  // the cloud's

    void Show(const Summary& local, const Summary& cloud);
    void Hide();

    void UseCloudSaveButtonPressed();
    void UseLocalSaveButtonPressed();
};
