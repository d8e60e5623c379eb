#pragma once
// An on/off selectable, optionally one of a ToggleGroup. Its graphic shows while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    // Shown while on (the check mark).
    Ref<Graphic> graphic;
    // Only when the value changes.
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Ref<ToggleGroup> group() const { return group_; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& eventData) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isOn_ = false;
    Ref<ToggleGroup> group_;

    void Set(bool value, bool sendCallback);
    void ShowGraphic();
    void JoinGroup(const Ref<ToggleGroup>& group);
    friend class ToggleGroup;
};

} // namespace engine
