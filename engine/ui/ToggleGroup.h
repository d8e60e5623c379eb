#pragma once
// Toggles of which at most one is on. Without allowSwitchOff, one stays on: clicking the toggle
// that is on keeps it on, and at Start the first toggle is turned on when none is.
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    // Turns the other toggles off.
    void NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switch-off: exactly one toggle on, the first one when none is.
    void EnsureValidState();

    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
