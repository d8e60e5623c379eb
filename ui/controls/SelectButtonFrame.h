#pragma once
// The two-way switch. SelectButtonFrameRC is its look (template "SelectButtonRC"): two
// backgrounds and names, the chosen side drawn on top and the frame's colour setter in Custom1
// (right) or Custom0 (left). SelectButtonFrameUI, placed in a panel, loads the look once and
// passes the chosen side on through its onButtonAction.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/UIBase.h"

#include <functional>
#include <string>

class SelectButtonFrameRC : public engine::Cloneable<SelectButtonFrameRC, UIBase> {
public:
    // An event with the side (true: right) that keeps one listener.
    class OnButtonAction : public engine::UiEvent<bool> {
    public:
        void SetListener(std::function<void(bool)> action) {
            RemoveAllListeners();
            AddListener(std::move(action));
        }
    };

    void Init() override;
    void SetButtonName(const std::string& left, const std::string& right);
    void SetStartState(bool bRight);
    void OnChangeState();
    // Bound to the switch's touch.
    void OnClickButton();

    void Awake() override;

    // The switch's touch.
    engine::Ref<engine::Button> button_Switch;
    engine::Ref<engine::Image> image_LBG;
    engine::Ref<engine::Image> image_RBG;
    engine::Ref<engine::Text> text_LName;
    engine::Ref<engine::Text> text_RName;
    bool isRight = false;
    OnButtonAction onButtonAction;

private:
    void ShowState();
};

class SelectButtonFrameUI : public engine::Cloneable<SelectButtonFrameUI, UIBase> {
public:
    void Init() override;
    // The names of two string ids.
    void Apply(int LName, int RName, bool isRight);
    // Nothing without the look.
    void Apply(const std::string& LName, const std::string& RName, bool isRight);

    int leftNameID = 0;
    int rightNameID = 0;
    bool isRightStart = false;
    engine::Ref<SelectButtonFrameRC> frameRC;
    engine::UiEvent<bool> onButtonAction;

private:
    void Load();
};
