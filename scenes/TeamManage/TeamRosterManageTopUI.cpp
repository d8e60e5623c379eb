/*
 * Turns presses on the lineup page's tab bar into tab changes and callbacks to its owner. Init
 * binds the five buttons, and the tab presses meet in OnChangeTab, which stores curTab, recolours
 * the bar and reports the tab through onTabChange. Apply sets the tab from outside by the same
 * colouring but without the callback, so an owner can set the tab without being called back.
 */
#include "scenes/TeamManage/TeamRosterManageTopUI.h"

#include "app/AppSound.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/color/UIColorGroup.h"
#include "ui/unit/UnitStringUI.h"

void TeamRosterManageTopUI::Init() {
    UIBase::Init();
    SetStaticUIs();
    const engine::Ref<TeamRosterManageTopUI> self(this);
    // The button keeps the lambda after Init returns, so the captured ref is tested at press time
    // and the method pointer is called through it. The sound plays before the press is handled, so
    // a press on the tab already open is heard although OnChangeTab then ignores it.
    auto bind = [self](const engine::Ref<engine::Button>& button, void (TeamRosterManageTopUI::*press)(), bool sound) {
        UIUtil::SetButtonAction(button, [self, press, sound] {
            if (!self) return;
            if (sound) self->OnMenuSound();
            (self.Get()->*press)();
        });
    };
    bind(btn_BatterTab, &TeamRosterManageTopUI::OnClickBatterTab, true);
    bind(btn_PitcherTab, &TeamRosterManageTopUI::OnClickPitcherTab, true);
    bind(btn_TradeTab, &TeamRosterManageTopUI::OnClickTradeTab, true);
    bind(btn_PreView, &TeamRosterManageTopUI::OnClickPreView, false);
    bind(btn_AutoLineup, &TeamRosterManageTopUI::OnClickAutoLineup, false);
}

void TeamRosterManageTopUI::SetStaticUIs() {
    if (!unitStrings) return;
    const int ids[] = {2100010, 2100011, 2100012, 2100013, 2100014};
    for (int i = 0; i < 5; ++i) unitStrings->Set(i, ids[i]);
}

void TeamRosterManageTopUI::Clear() { UIBase::Clear(); }

void TeamRosterManageTopUI::Apply(LineupUI::MainTab tab) {
    curTab = tab;
    ApplyTabColor(tab);
}

void TeamRosterManageTopUI::ApplyTabColor(LineupUI::MainTab tab) {
    if (!ui_ColorGroup) return;
    using State = Vark::UI::ColorUnit::State;
    State state = State::Normal;
    switch (tab) {
    case LineupUI::MainTab::Trade: state = tradeState; break;
    case LineupUI::MainTab::Pitcher: state = pitcherState; break;
    case LineupUI::MainTab::Batter: state = batterState; break;
    default: break;
    }
    ui_ColorGroup->Set(state);
    SetTabShadow();
}

void TeamRosterManageTopUI::SetTabShadow() {
    // A highlight's place in the list must equal its tab's numeric MainTab value. A curTab outside
    // the list turns them all off.
    for (size_t i = 0; i < go_ActiveBtnLst.size(); ++i)
        if (go_ActiveBtnLst[i]) go_ActiveBtnLst[i]->SetActive(static_cast<int>(i) == static_cast<int>(curTab));
}

void TeamRosterManageTopUI::OnChangeTab(LineupUI::MainTab tab) {
    if (tab == curTab) return;
    // Must be stored before the colouring, because SetTabShadow reads curTab and not the argument.
    curTab = tab;
    ApplyTabColor(tab);
    if (onTabChange) onTabChange(tab);
}

void TeamRosterManageTopUI::OnClickPreView() { LineupPreviewBoxUI::Open(); }

void TeamRosterManageTopUI::OnClickAutoLineup() {
    if (curTab == LineupUI::MainTab::Trade) return;
    if (onClickAutoLineup) onClickAutoLineup();
}

void TeamRosterManageTopUI::OnMenuSound() { AppSound::PlayUISound(UIEffectSound::MenuSelect); }
