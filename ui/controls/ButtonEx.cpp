/*
 * Follows one pressing pointer at a time and starts a delayed call at its press. If the call fires
 * first, it sets isHold, and the lift, slide-off and click then skip the base button's handling.
 * Pointers that come down during the press go into ignored_; a lift moves the id to droppedClick_,
 * where the click handler finds and consumes it.
 */
#include "ui/controls/ButtonEx.h"

#include "engine/core/Routine.h"

#include <algorithm>

namespace {

constexpr const char* kLongPress = "OnLongPress";

} // namespace

bool ButtonEx::Foreign(const engine::PointerEventData& eventData) const {
    return std::find(ignored_.begin(), ignored_.end(), eventData.pointerId) != ignored_.end();
}

void ButtonEx::OnPointerDown(engine::PointerEventData& eventData) {
    if (pressingPointer_) {
        // The pressing pointer itself is never stored, or its own lift would be dropped as a
        // foreign one.
        if (*pressingPointer_ != eventData.pointerId && !Foreign(eventData)) ignored_.push_back(eventData.pointerId);
        return;
    }
    pressingPointer_ = eventData.pointerId;
    // An id whose click never came would otherwise swallow the click of this new press.
    droppedClick_.reset();
    engine::Button::OnPointerDown(eventData);
    isHold = false;
    CancelLongPress();
    engine::Ref<ButtonEx> self(this);
    engine::Invoke(self, kLongPress, mPressTime, [self] {
        if (self) self->OnLongPress();
    });
}

void ButtonEx::OnLongPress() {
    isHold = true;
    CancelLongPress();
    mOnLongPress.Invoke();
}

void ButtonEx::OnPointerClick(engine::PointerEventData& eventData) {
    if (droppedClick_ == eventData.pointerId) {
        droppedClick_.reset();
        return;
    }
    if (isHold) {
        InstantClearState();
        return;
    }
    engine::Button::OnPointerClick(eventData);
    CancelLongPress();
}

void ButtonEx::OnPointerUp(engine::PointerEventData& eventData) {
    if (Foreign(eventData)) {
        // A finger that touched while another pressed: its lift ends it, its click is dropped.
        std::erase(ignored_, eventData.pointerId);
        droppedClick_ = eventData.pointerId;
        return;
    }
    Release(eventData);
    pressingPointer_.reset();
}

void ButtonEx::OnPointerExit(engine::PointerEventData& eventData) {
    if (Foreign(eventData) || (pressingPointer_ && *pressingPointer_ != eventData.pointerId)) return;
    // The button's up handling, not its exit handling.
    Release(eventData);
    pressingPointer_.reset();
}

void ButtonEx::OnDisable() {
    engine::Button::OnDisable();
    pressingPointer_.reset();
    ignored_.clear();
    CancelLongPress();
}

// isHold stays set here, so the click after a long press is swallowed too. With mPressTime 1, a
// lift at 0.4 s takes the base path and cancels the pending call.
void ButtonEx::Release(engine::PointerEventData& eventData) {
    if (isHold) {
        InstantClearState();
        return;
    }
    engine::Button::OnPointerUp(eventData);
    CancelLongPress();
}

void ButtonEx::CancelLongPress() { engine::CancelInvoke(engine::Ref<ButtonEx>(this), kLongPress); }
