#pragma once
// GameOptionBoxUI: the game option box opened from the quick menu, in slot GameOptionBoxUI of the
// main UI root (shared with the settings window): a tab bar (GameOptionTopInfoUI) over three
// pages, the languages (ConfigurationOptionUI), game options and support, the last two one text
// each.
#include "app/ConfigurationOptionUI.h"
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIBase.h"
#include "ui/color/UIColorGroup.h"
#include "ui/unit/UnitStringUI.h"

#include <functional>
#include <vector>

class GameOptionInfoUI;
class GameOptionTopInfoUI;
class SupportOptionInfoUI;

class GameOptionBoxUI : public engine::Cloneable<GameOptionBoxUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(OptionTab, int, (Configuration, 0), (GameOption, 1), (Support, 2))
    static constexpr int kTitleID = 9000001;
    static constexpr int kDepth = 950;

    // Opens the box (made once from its template) on the configuration tab; none when it
    // cannot be made.
    static engine::Ref<GameOptionBoxUI> Open(std::function<void()> cbApply);
    // The template "UI/In_Common/BoxUI/GameOptionBoxUI".
    static void RegisterTemplate();

    void Init() override;
    void Clear() override;
    // Closes like the close button.
    bool Shuts() override;
    void Apply();
    void OnChangeTab(OptionTab tab);
    void SetActiveAll(bool active);
    void Refresh();
    void BackUp() {}
    void OnClickApply();
    void OnClickClose();
    // After a confirmed language change: the texts again, and the box hides.
    void OnChange_Language();

    void Awake() override;

    std::function<void()> onClickApply;
    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<GameOptionTopInfoUI> topInfoUI;
    engine::Ref<ConfigurationOptionUI> configurationUI;
    engine::Ref<GameOptionInfoUI> gameUI;
    engine::Ref<SupportOptionInfoUI> supportUI;
    OptionTab curTab = OptionTab::Configuration;
    engine::Ref<engine::Button> button_Apply;
    engine::Ref<engine::Button> button_Close;
};

// The box's tab bar: one label, highlight and colour state per tab.
class GameOptionTopInfoUI : public engine::Cloneable<GameOptionTopInfoUI, UIBase> {
public:
    static constexpr int kLabelIDs[] = {9000002, 9000003, 9000004};
    using OptionTab = GameOptionBoxUI::OptionTab;

    void Init() override;
    void Clear() override { UIBase::Clear(); }
    // The tab and its colours, without the callback.
    void Apply(OptionTab tab);
    // Nothing for the current tab; else the tab, its colours, then onTabChange.
    void OnChangeTab(OptionTab tab);
    void OnClickConfigurationTab() { OnChangeTab(OptionTab::Configuration); }
    void OnClickGameOptionTab() { OnChangeTab(OptionTab::GameOption); }
    void OnClickSupportTab() { OnChangeTab(OptionTab::Support); }
    void OnMenuSound();

    void Awake() override;

    std::function<void(OptionTab)> onTabChange;
    engine::Ref<Unit::UnitStringUI> stringUIs;
    engine::Ref<Vark::UI::UIColorGroup> ui_ColorGroup;
    std::vector<engine::Ref<engine::Object>> go_ActiveBtnLst;
    int configurationState = 0;
    int gameOptionState = 0;
    int supportState = 0;
    OptionTab curTab = OptionTab::Configuration;
    // The three tab buttons, in tab order.
    std::vector<engine::Ref<engine::Button>> tabButtons;

private:
    void ApplyTabColor();
};

// The game option page: one text.
class GameOptionInfoUI : public engine::Cloneable<GameOptionInfoUI, UIBase> {
public:
    static constexpr int kTextID = 9999899;
    void Init() override;
    void Clear() override { UIBase::Clear(); }
    void Apply() {}
    engine::Ref<Unit::UnitStringUI> stringUIs;
};

// The support page: one text.
class SupportOptionInfoUI : public engine::Cloneable<SupportOptionInfoUI, UIBase> {
public:
    static constexpr int kTextID = 9999899;
    void Init() override;
    void Clear() override { UIBase::Clear(); }
    void Apply() {}
    engine::Ref<Unit::UnitStringUI> stringUIs;
};
