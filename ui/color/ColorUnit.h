#pragma once
// Vark::UI::ColorUnit: the registry colour and alpha a styled element takes in one state.
// The styled elements number their states apart from ColorSetter (Custom0 is 1 here).
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

#include <cstdint>

namespace Vark::UI {

class ColorUnit {
public:
    ENGINE_ENUM_IN_CLASS(State, int, (Normal, 0), (Custom0, 1), (Custom1, 2), (Custom2, 3), (Custom3, 4),
                         (Custom4, 5), (Custom5, 6), (Custom6, 7), (Custom7, 8), (Custom8, 9), (Custom9, 10))

    ColorUnit() = default;
    explicit ColorUnit(State state) : mState(state) {}

    State mState = State::Normal;
    int32_t mID = 0;
    // 0..255.
    int32_t mAlpha = 255;

    State state() const { return mState; }
    int32_t colorID() const { return mID; }
    int32_t alpha() const { return mAlpha; }

    // The given colour while the registry holds no colours, else the registry's colour of mID
    // (white for an unknown id) with mAlpha / 255.
    engine::Color Get(const engine::Color& given) const;
    void Set(const engine::Ref<engine::Graphic>& graphic) const;
    // The object's image, else its text, else its raw image.
    void Set(const engine::Ref<engine::Object>& target) const;
    void SetColorTID(int32_t id) { mID = id; }
};

} // namespace Vark::UI
