#pragma once

#include <string>

#include "engine/Names.h"

// The banner that names the track in view while the map scrolls. Its object has an animator with the states "FadeIn"
// and "FadeOut". Lives with the map.
class TrackNameHolder : public engine::Component {
public:
    Ref<Text> trackNameText, trackNumText, starsText;
    Ref<Object> checkmark;
    float showForSeconds = 2;

    void SetData(std::string trackName, std::string trackNum, std::string starsAmountText, bool showCheckmark);
    void Show();
    void Hide();

    void OnCreate() override;
    void Update() override;

private:
    Ref<Animator> animator;
    bool isHidden = false;
    float hideCounter = 0;
    float showPositionY = 0;
};
