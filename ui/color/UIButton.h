#pragma once
// Vark::UI::UIButton: a button that also colours target objects by its interaction state:
// normal and highlighted take mNormal, pressed mPressed, disabled mDisable.
#include "engine/ui/Button.h"
#include "ui/color/ColorUnit.h"

#include <optional>
#include <vector>

namespace Vark::UI {

class UIButton : public engine::Cloneable<UIButton, engine::Button> {
public:
    // Units by role, whatever their state; a missing one leaves its target as it is.
    class ColorOptions {
    public:
        engine::Ref<engine::Object> mTarget;
        std::optional<ColorUnit> mNormal{ColorUnit(ColorUnit::State::Custom0)};
        std::optional<ColorUnit> mPressed{ColorUnit(ColorUnit::State::Custom1)};
        std::optional<ColorUnit> mDisable{ColorUnit(ColorUnit::State::Custom2)};

        void SetNormal() const { Put(mNormal); }
        void SetPressed() const { Put(mPressed); }
        void SetDisabled() const { Put(mDisable); }
        // The unit for a toolkit interaction state.
        void Show(engine::SelectionState state) const;

    private:
        void Put(const std::optional<ColorUnit>& unit) const {
            if (unit) unit->Set(mTarget);
        }
    };

    std::vector<ColorOptions> mColorOptions;

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;
};

} // namespace Vark::UI
