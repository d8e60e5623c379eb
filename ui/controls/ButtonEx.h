#pragma once
// ButtonEx: a button with a long press. Held for pressTime seconds of game time it raises
// onLongPress, and the release that follows clicks nothing; released, clicked or slid off
// earlier it behaves as a button and the long press is cancelled. Only the finger that pressed
// it counts: others touching it meanwhile change nothing.
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

#include <optional>
#include <vector>

class ButtonEx : public engine::Cloneable<ButtonEx, engine::Button> {
public:
    engine::UiEvent<>& onLongPress() { return mOnLongPress; }
    float pressTime() const { return mPressTime; }
    void SetPressTime(float seconds) { mPressTime = seconds; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnLongPress();
    void OnDisable() override;

    engine::UiEvent<> mOnLongPress;
    float mPressTime = 1;
    // Set by a fired long press until the next press.
    bool isHold = true;

private:
    bool Foreign(const engine::PointerEventData& eventData) const;
    // The release or slide-off of the pressing finger.
    void Release(engine::PointerEventData& eventData);
    void CancelLongPress();

    std::optional<int> pressingPointer_;
    // Fingers that touched while another pressed.
    std::vector<int> ignored_;
    std::optional<int> droppedClick_;
};
