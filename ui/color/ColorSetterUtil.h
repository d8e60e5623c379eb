#pragma once
// ColorSetterUtil: applies a state through the colour setter on an object, a graphic's object
// or a selectable's object; a missing argument or setter does nothing.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/color/ColorSetter.h"

class ColorSetterUtil {
public:
    ColorSetterUtil() = delete;

    // Full application.
    static void SetColorSetter(const engine::Ref<engine::Object>& target, ColorSetter::State state);
    static void SetColorSetter(const engine::Ref<engine::Graphic>& graphic, ColorSetter::State state);
    static void SetColorSetter(const engine::Ref<engine::Selectable>& selectable, ColorSetter::State state);
    // Graphic application.
    static void SetColorSetter_Graphics(const engine::Ref<engine::Selectable>& selectable, ColorSetter::State state);
    static void SetColorSetter_Graphics(const engine::Ref<engine::Graphic>& graphic, ColorSetter::State state);
};
