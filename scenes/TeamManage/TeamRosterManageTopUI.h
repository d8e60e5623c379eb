#pragma once
// TeamRosterManageTopUI: the lineup page's tab bar: batter, pitcher and release tabs coloured
// by a colour group with one highlight per tab, the lineup preview and the automatic lineup.
#include "model/LineupUI.h"
#include "ui/UIBase.h"
#include "ui/color/ColorUnit.h"
#include "engine/ui/Button.h"

#include <functional>
#include <vector>

namespace Unit {
class UnitStringUI;
}
namespace Vark::UI {
class UIColorGroup;
}

class TeamRosterManageTopUI : public engine::Cloneable<TeamRosterManageTopUI, UIBase> {
public:
    void Init() override;
    // Labels 0 to 4.
    void SetStaticUIs();
    void Clear() override;
    // curTab and its colour.
    void Apply(LineupUI::MainTab tab);
    void ApplyTabColor(LineupUI::MainTab tab);
    void Refresh() { ApplyTabColor(curTab); }
    // Each highlight shown exactly for curTab.
    void SetTabShadow();
    // A tab other than curTab becomes current, is coloured and reported.
    void OnChangeTab(LineupUI::MainTab tab);
    void OnClickBatterTab() { OnChangeTab(LineupUI::MainTab::Batter); }
    void OnClickPitcherTab() { OnChangeTab(LineupUI::MainTab::Pitcher); }
    void OnClickTradeTab() { OnChangeTab(LineupUI::MainTab::Trade); }
    // The preview of the user's own lineup.
    void OnClickPreView();
    // Nothing on the release tab.
    void OnClickAutoLineup();
    void OnMenuSound();

    // Bound at Init (scene data).
    engine::Ref<engine::Button> btn_BatterTab;
    engine::Ref<engine::Button> btn_PitcherTab;
    engine::Ref<engine::Button> btn_TradeTab;
    engine::Ref<engine::Button> btn_PreView;
    engine::Ref<engine::Button> btn_AutoLineup;
    engine::Ref<Unit::UnitStringUI> unitStrings;
    engine::Ref<Vark::UI::UIColorGroup> ui_ColorGroup;
    Vark::UI::ColorUnit::State pitcherState = Vark::UI::ColorUnit::State::Normal;
    Vark::UI::ColorUnit::State batterState = Vark::UI::ColorUnit::State::Normal;
    Vark::UI::ColorUnit::State tradeState = Vark::UI::ColorUnit::State::Normal;
    std::vector<engine::Ref<engine::Object>> go_ActiveBtnLst;
    std::function<void(LineupUI::MainTab)> onTabChange;
    std::function<void()> onClickAutoLineup;
    LineupUI::MainTab curTab = LineupUI::MainTab::Pitcher;
};
