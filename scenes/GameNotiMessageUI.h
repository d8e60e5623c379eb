#pragma once
// GameNotiMessageUI: the notification message panel, sliding in from the right in slot
// GameNotiMessageUI of the main UI root: one row per waiting notification kind with its text;
// a row's tap moves to its screen, "remove all" empties the list (the badges stay).
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/controls/RightSlideFrame.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitStringUI.h"

class GameNotiMessageUI : public engine::Cloneable<GameNotiMessageUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kCountTextID = 9999001;
    static constexpr int kLabelIDs[] = {9999002, 9999003};
    static constexpr int kRemoveAllQuestionID = 9999004;

    // Opens the panel, fills it and slides it in; none when it cannot be made.
    static engine::Ref<GameNotiMessageUI> Open();
    // The open panel slides out.
    static void Close();
    // The templates "UI/Common/GameNotiMessage/GameNotiMessageUI" and its row.
    static void RegisterTemplate();

    void Init() override;
    // Slides out like the close button.
    bool Shuts() override;
    // Shown: the frame slides in.
    void SetActive(bool value) override;
    void Apply();
    void OnItemAction();
    void OnClickRemoveAll();
    void OnClickClose();
    void CloseUI();
    void OnCloseComplete() { UIBase::SetActive(false); }

    void Awake() override;

    engine::Ref<RightSlideFrameUI> frameUI;
    engine::Ref<Unit::UnitStringUI> unit_String;
    engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Button> button_RemoveAll;
    engine::Ref<engine::Button> button_Close;

private:
    void OnRemoveAllAnswer(bool ok);
};
