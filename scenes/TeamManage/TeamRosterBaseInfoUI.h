#pragma once
// TeamRosterBaseInfoUI: the roster page's power panel: the grade of the club's power, the
// pitcher or batter power of the lineup by tab, the batting order button and two tooltips that
// break the batter or pitcher power down by stat. The tab's power block hides while a card is
// selected.
#include "model/LineupUI.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

#include <vector>

namespace Unit {
class UnitStringUI;
}
namespace engine {
class Text;
}

class TeamRosterBaseInfoUI : public engine::Cloneable<TeamRosterBaseInfoUI, UIBase> {
public:
    static constexpr int kStatRows = 5;

    class TeamPowerInfoUI {
    public:
        // The grade text of the club's total power.
        void Apply();
        engine::Ref<engine::Text> txtGrade;
    };
    class RosterPowerInfoUI {
    public:
        // The pitcher (or batter) block: shown on its own tab only, with the lineup's power.
        void Apply(LineupUI::MainTab tab, bool isPitcher);
        void SetActive(bool isActive);
        engine::Ref<engine::Object> goMain;
        engine::Ref<engine::Text> txtPowerValue;
    };
    class TeamPowerToolTipUI {
    public:
        void Apply(bool isPitcher);
        // Open while shown; false without the tooltip.
        bool IsActive() const;
        void SetActive(bool isOn);
        void SetTotalInfo(bool isPitcher);
        void SetStetTitle(bool isPitcher);
        void SetStatValue(bool isPitcher);
        engine::Ref<engine::Object> go_MainUI;
        engine::Ref<engine::Text> txt_TotalTitle;
        engine::Ref<engine::Text> txt_TotalValue;
        engine::Ref<engine::Text> txt_Rank;
        std::vector<engine::Ref<engine::Text>> txt_StatTitle;
        std::vector<engine::Ref<engine::Text>> txt_StatValue;
    };

    void Init() override;
    void Clear() override;
    void Apply(LineupUI::MainTab tab);
    // The pitcher block on the pitcher tab, the batter block on any other, shown or hidden.
    void RefreshInfo(LineupUI::MainTab tab, bool isActive);
    void OnClick_ChangeBattingOrder();
    // Toggles the tooltip, filled when it opens.
    void OnClick_BatterTeamPowerInfo();
    void OnClick_PitcherTeamPowerInfo();
    void OnClose_BatterTeamPowerInfo();
    void OnClose_PitcherTeamPowerInfo();

    // Bound at Init (scene data).
    engine::Ref<engine::Button> btn_BattingOrder;
    engine::Ref<engine::Button> btn_BatterInfo;
    engine::Ref<engine::Button> btn_PitcherInfo;
    engine::Ref<engine::Button> btn_BatterInfoClose;
    engine::Ref<engine::Button> btn_PitcherInfoClose;
    engine::Ref<Unit::UnitStringUI> unitStrings;
    TeamPowerInfoUI uiTeamInfo;
    RosterPowerInfoUI uiPitcherInfo;
    RosterPowerInfoUI uiBatterInfo;
    TeamPowerToolTipUI uiPitcherTooltip;
    TeamPowerToolTipUI uiBatterTooltip;

private:
    static void Toggle(TeamPowerToolTipUI& tooltip, bool isPitcher);
};
