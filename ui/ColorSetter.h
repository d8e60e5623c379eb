#pragma once
// ColorSetter: the vocabularies of the per-state colour units on UI targets, used by the colour
// registry.
#include "engine/core/Enum.h"

class ColorSetter {
public:
    ColorSetter() = delete;

    ENGINE_ENUM_IN_CLASS(FontStyle, int, (None, -1), (Midium, 0), (Bold, 1), (Max, 2))
    ENGINE_ENUM_IN_CLASS(Effect, int, (None, 0), (Outline, 1), (Shadow, 2))
};
