#pragma once
// Vark::UI::UIColorGroup: members whose styled sprite, label and raw image take a state
// together.
//
//   UIColorGroupUtil::SetColorOptionGroup(row, Vark::UI::ColorUnit::State::Custom1);
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/color/ColorUnit.h"

#include <vector>

namespace Vark::UI {

class UIColorGroup : public engine::Cloneable<UIColorGroup> {
public:
    std::vector<engine::Ref<engine::RectTransform>> uis;

    // None out of range.
    engine::Ref<engine::RectTransform> operator[](int position) const;
    void Set(ColorUnit::State state);
    // The member's styled sprite, label and raw image, each it carries.
    void Set(ColorUnit::State state, int position);

    bool ReceivesCallbacks() const override { return false; }
};

class UIColorGroupUtil {
public:
    UIColorGroupUtil() = delete;

    // The colour group on the target, if any, takes the state.
    static void SetColorOptionGroup(const engine::Ref<engine::Object>& target, ColorUnit::State state);
    static void SetColorOptionGroup(const engine::Ref<engine::Transform>& target, ColorUnit::State state);
    static void SetColorOptionGroup(const engine::Ref<engine::RectTransform>& target, ColorUnit::State state);
};

} // namespace Vark::UI
