/*
 * Runs a two-sided switch whose whole state is isRight. A click flips it, redraws and then raises
 * onButtonAction with the new side, which the outer UI passes on. Setting the state from code
 * takes the same redraw path but raises no event, so listeners hear of clicks only.
 */
#include "ui/controls/SelectButtonFrame.h"

#include "model/Utility.h"
#include "ui/UIUtil.h"
#include "ui/color/ColorSetterUtil.h"
#include "ui/controls/ControlUtil.h"

void SelectButtonFrameRC::Init() {
    UIBase::Init();
    onButtonAction.RemoveAllListeners();
}

void SelectButtonFrameRC::Awake() {
    if (!button_Switch) return;
    engine::Ref<SelectButtonFrameRC> self(this);
    button_Switch->onClick.AddListener([self] {
        if (self) self->OnClickButton();
    });
}

void SelectButtonFrameRC::SetButtonName(const std::string& left, const std::string& right) {
    UIUtil::SetText(text_LName, left);
    UIUtil::SetText(text_RName, right);
}

void SelectButtonFrameRC::SetStartState(bool bRight) {
    isRight = bRight;
    ShowState();
}

void SelectButtonFrameRC::OnChangeState() {
    isRight = !isRight;
    ShowState();
}

void SelectButtonFrameRC::OnClickButton() {
    OnChangeState();
    // Raised after the flip: a click while isRight is false sends true.
    onButtonAction.Invoke(isRight);
}

void SelectButtonFrameRC::ShowState() {
    // Later siblings are drawn over earlier ones, so moving the chosen side's image last brings it
    // to the front.
    const engine::Ref<engine::Image>& top = isRight ? image_RBG : image_LBG;
    if (top) top->gameObject()->SetAsLastSibling();
    ColorSetterUtil::SetColorSetter(gameObject(), isRight ? ColorSetter::State::Custom1 : ColorSetter::State::Custom0);
}

void SelectButtonFrameUI::Init() {
    UIBase::Init();
    Load();
}

void SelectButtonFrameUI::Load() {
    if (frameRC) return;
    frameRC = controls::LoadLook<SelectButtonFrameRC>(gameObject(), UIResc("Common", "", "SelectButtonRC"));
    if (!frameRC) return;
    frameRC->gameObject()->SetAsFirstSibling();
    // Shows isRightStart until Apply sets another side.
    frameRC->SetStartState(isRightStart);
    engine::Ref<SelectButtonFrameUI> self(this);
    frameRC->onButtonAction.SetListener([self](bool right) {
        if (self) self->onButtonAction.Invoke(right);
    });
}

void SelectButtonFrameUI::Apply(int LName, int RName, bool isRight) {
    Apply(Manage::Utility::GetString(LName), Manage::Utility::GetString(RName), isRight);
}

void SelectButtonFrameUI::Apply(const std::string& LName, const std::string& RName, bool isRight) {
    // Names and side are not kept for later, so a call made before Init has loaded the look has no
    // effect.
    if (!frameRC) return;
    frameRC->SetButtonName(LName, RName);
    frameRC->SetStartState(isRight);
}
