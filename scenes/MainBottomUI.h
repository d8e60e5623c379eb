#pragma once
// MainBottomUI: a bottom bar with a left and a right button, each with a label and an action.
// No scene shows it.
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

#include <functional>
#include <string>

class MainBottomUI : public engine::Cloneable<MainBottomUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (Default, 0), (Main, 1))
    using Callback = std::function<void()>;

    // Each does nothing without a bar (main). Title and depth are not used.
    static void Active(Type type, const std::string& title, Callback leftBtnAction, Callback rightBtnAction, int depth);
    static void InActive();
    // The label "Text_BackName" under the left button, "Text_RightName" under the right one.
    static void SetLeftBtnText(int stringID);
    static void SetLeftBtnText(const std::string& text);
    static void SetRightBtnText(int stringID);
    static void SetRightBtnText(const std::string& text);
    static void SetActiveLeftBtn(bool show);
    static void SetActiveRightBtn(bool show);

    // Its action, else the application's back action.
    void OnLeftClick();
    // Its action, then the Ok sound.
    void OnRightClick();
    void Awake() override;

    static inline engine::Ref<MainBottomUI> main;

    bool m_bPlayBroadCast = false;
    bool m_bPlayMissionNotice = false;
    Callback LeftBtnAction;
    Callback RightBtnAction;
    Type type = Type::Default;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;

private:
    static void SetButtonText(const engine::Ref<engine::Button>& button, const char* child, const std::string& text);
};
