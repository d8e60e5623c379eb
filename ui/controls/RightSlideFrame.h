#pragma once
// The frame that slides in from the right. RightSlideFrameRC is its look (template
// "RightSlideFrameRC"): a tweener played forward to open and in reverse to close, a holder for
// the content and a background whose touch asks to close. RightSlideFrameUI, placed in a panel,
// loads the look once, moves its content into the holder and passes the frame's events on.
#include "engine/ui/UiEvent.h"
#include "ui/UIBase.h"
#include "ui/anim/UnitTweener.h"

class RightSlideFrameRC : public engine::Cloneable<RightSlideFrameRC, UIBase> {
public:
    void Init() override;
    void Open();
    void Close();
    void OnClickBackBG() { onClose.Invoke(); }
    void OnTweenComplete(bool forward);
    // Binds the background's button to OnClickBackBG.
    void Awake() override;

    engine::Ref<Unit::UnitTweener> unit_Tweener;
    engine::Ref<engine::Object> go_ItemRoot;
    engine::Ref<engine::Object> go_BackBG;
    engine::UiEvent<> onOpenComplete;
    engine::UiEvent<> onCloseComplete;
    engine::UiEvent<> onClose;
};

class RightSlideFrameUI : public engine::Cloneable<RightSlideFrameUI, UIBase> {
public:
    void Init() override;
    void Open();
    void Close();

    engine::Ref<engine::Object> go_MainObject;
    engine::UiEvent<> onOpenComplete;
    engine::UiEvent<> onCloseComplete;
    engine::UiEvent<> onClose;
    engine::Ref<RightSlideFrameRC> frameRC;

private:
    void Load();
};
