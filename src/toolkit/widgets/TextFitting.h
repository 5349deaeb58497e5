#pragma once

#include "engine/Names.h"

// Keeps its object's rectangle exactly as wide as its text, so that a row can set something beside it.
class TextSizeFitter : public engine::Component {
public:
    float offsetY = 0;  // added to the width, whatever its name says
    float currentWidth = 0;
    int currentAmountOfChars = 0;

    void Start() override;
    void Update() override;

private:
    Ref<Object> rt;
    Ref<Text> txt;
};

// Cuts a best-fit text's rectangle down to the height of its letters once it is twice as tall as they are.
class UITextBestFitWithoutCutting : public engine::Component {
public:
    void Start() override;

private:
    Sequence KeepFitting();

    Ref<Text> text;
};
