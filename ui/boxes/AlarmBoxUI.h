#pragma once
// AlarmBoxUI: a tweened notice of the main UI root (slot AlarmBoxUI, depth 1000) with a
// description, up to two buttons and a countdown. The tweener plays forward to open and in
// reverse to close; `isInviting` is set while the countdown runs, and when it runs out the box
// closes itself.
//
//   box->ApplyFrame(AlarmBox::ButtonType::OkCancel, AlarmBox::TextType::OnlyText);
//   box->SetDesc(text); box->ApplyTimer(10); box->OnOpenTween();
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/anim/UnitTweener.h"

#include <functional>
#include <string>
#include <vector>

namespace AlarmBox {
ENGINE_ENUM(ButtonType, (None, 0), (Ok, 1), (OkCancel, 2))
ENGINE_ENUM(TextType, (OnlyText, 0), (IconText, 1))
ENGINE_ENUM(ButtonID, (Ok, 0), (Cancel, 1))
} // namespace AlarmBox

class AlarmBoxUI : public engine::Cloneable<AlarmBoxUI, UIBase> {
public:
    // isTween: closed by the reverse tween, else hidden at once; the countdown ends either way.
    // Nothing when the box does not exist.
    static void Close(bool isTween = true);

    void ApplyFrame(AlarmBox::ButtonType buttonType, AlarmBox::TextType textType);
    void ApplyButtonName(const std::string& okName, const std::string& cancelName);
    void SetDesc(const std::string& text);
    // How long the box stays open after its opening tween; a countdown for 1 second or more.
    void ApplyTimer(int seconds);
    void StopTimer();

    void OnOpenTween();
    void OnCloseTween();
    void OnTweenComplete(bool forward);
    void Reset();
    void OnClickClose();
    void OnClickAction();

    void Init() override;
    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Unit::UnitTweener> unit_Tweener;
    float delayTime = 0;
    engine::Ref<engine::Object> onlyTextGroup;
    engine::Ref<engine::Object> buttonOnlytext;
    engine::Ref<engine::Button> button_Ok;
    engine::Ref<engine::Text> text_OkButton;
    engine::Ref<engine::Button> button_Cancel;
    engine::Ref<engine::Text> text_CancelButton;
    std::vector<engine::Ref<engine::Text>> text_Descs;
    std::function<void(AlarmBox::ButtonID)> onAction;
    engine::Ref<engine::Object> group_Timer;
    engine::Ref<engine::Text> text_RemainSec;
    bool isInviting = false;

    // Set by the main root.
    static inline engine::Ref<AlarmBoxUI> instance;

private:
    void CountStep();
    // Every completion listener of the tweener replaced by OnTweenComplete.
    void ListenTweener();

    int remainSec_ = 0;
};
