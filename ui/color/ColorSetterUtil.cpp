/*
 * Passes a colour state on to the ColorSetter that belongs to whatever the caller holds. The
 * object overload hands over to the setter's static SetColor, while the graphic and selectable
 * overloads find the component through SetterOn and call it directly. The _Graphics pair uses the
 * same lookup but ends in SetColorGraphics.
 */
#include "ui/color/ColorSetterUtil.h"

namespace {

template <class T>
engine::Ref<ColorSetter> SetterOn(const engine::Ref<T>& component) {
    // The template keyword is required because component has a dependent type. A null component
    // yields a null Ref, so the single if in a caller covers both cases.
    return component ? component->template GetComponent<ColorSetter>() : engine::Ref<ColorSetter>();
}

} // namespace

void ColorSetterUtil::SetColorSetter(const engine::Ref<engine::Object>& target, ColorSetter::State state) {
    ColorSetter::SetColor(target, state);
}

void ColorSetterUtil::SetColorSetter(const engine::Ref<engine::Graphic>& graphic, ColorSetter::State state) {
    if (engine::Ref<ColorSetter> setter = SetterOn(graphic)) setter->SetColor(state);
}

void ColorSetterUtil::SetColorSetter(const engine::Ref<engine::Selectable>& selectable, ColorSetter::State state) {
    if (engine::Ref<ColorSetter> setter = SetterOn(selectable)) setter->SetColor(state);
}

void ColorSetterUtil::SetColorSetter_Graphics(const engine::Ref<engine::Selectable>& selectable,
                                              ColorSetter::State state) {
    if (engine::Ref<ColorSetter> setter = SetterOn(selectable)) setter->SetColorGraphics(state);
}

void ColorSetterUtil::SetColorSetter_Graphics(const engine::Ref<engine::Graphic>& graphic, ColorSetter::State state) {
    if (engine::Ref<ColorSetter> setter = SetterOn(graphic)) setter->SetColorGraphics(state);
}
