/*
 * Keeps a toggle's label colour and linked object in step with its state: Start binds ApplyLook to
 * value changes, and SetIsOn calls it directly when that listener has not run.
 */
#include "ui/controls/ToggleEx.h"

#include "ui/UIBase.h"

void ToggleEx::SetIsOn(bool value) {
    if (engine::Toggle::isOn() != value) {
        // Cleared before the change, so that afterwards it tells whether the listener ran; before
        // Start it is not bound yet.
        mLookApplied = false;
        engine::Toggle::SetIsOn(value);
        // The listener bound at Start has applied the look already.
        if (mLookApplied) return;
    }
    ApplyLook(value);
}

void ToggleEx::ApplyLook(bool on) {
    isInit = true;
    mLookApplied = true;
    if (mTextColor) mTextColor->SetColor(on ? mOnState : mOffState);
    // An object already in the wanted state is left alone.
    if (!mObject || mObject->ActiveSelf() == on) return;
    if (engine::Ref<UIBase> panel = mObject->GetComponent<UIBase>())
        panel->SetActive(on);
    else
        mObject->SetActive(on);
}

void ToggleEx::Start() {
    engine::Toggle::Start();
    engine::Ref<ToggleEx> self(this);
    onValueChanged.AddListener([self](bool on) {
        if (self) self->ApplyLook(on);
    });
    if (!isInit) ApplyLook(false);
}
