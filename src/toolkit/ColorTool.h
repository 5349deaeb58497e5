#pragma once

#include "engine/Names.h"

// Sets one part of an object's colour, from 0 to 1. The ForGO forms leave the descendants alone.
// Brightness and saturation (as in HSB) do not touch rich texts.
class ColorTool {
public:
    static void SetAlpha(Object& target, float alpha);
    static void SetAlphaForGO(Object& target, float alpha);
    static void SetBrightness(Object& target, float brightness);
    static void SetBrightnessForGO(Object& target, float brightness);
    static void SetSaturation(Object& target, float saturation);
    static void SetSaturationForGO(Object& target, float saturation);
};
