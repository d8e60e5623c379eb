#pragma once
// Vark::UI::UIToggle: a toggle that colours target objects by its interaction state (as
// UIButton) and by its value. The value's colours follow within a frame, also when code sets
// the value without an event.
#include "engine/ui/Toggle.h"
#include "ui/color/UIButton.h"

#include <optional>
#include <vector>

namespace Vark::UI {

class UIToggle : public engine::Cloneable<UIToggle, engine::Toggle> {
public:
    using ButtonOption = UIButton::ColorOptions;

    class ToggleOption {
    public:
        bool isOn = false;
        engine::Ref<engine::Object> mTarget;
        std::optional<ColorUnit> mOn{ColorUnit(ColorUnit::State::Custom0)};
        std::optional<ColorUnit> mOff{ColorUnit(ColorUnit::State::Custom1)};

        // mOn or mOff on the target; a missing unit leaves it as it is.
        void Set(bool on) const;
    };

    std::vector<ButtonOption> mButtonOptions;
    std::vector<ToggleOption> mToggleOptions;

    // Options whose isOn differs from on (every option when forced) take on.
    void SetOn(bool on, bool force);

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;
};

} // namespace Vark::UI
