#pragma once
// TeamCreateTeamSelectUI: the club picker of team creation (also inside the profile's club change
// popup): league tabs, the league's three division pages side by side under a snapping scroll,
// the league map and the division indicator. Every Apply starts again at league 1, division 1
// and that division's first club; each later change of the choice reaches onClickChangeTeam.
//
//   picker->onClickChangeTeam = [](uint8_t club) { ... };
//   picker->Apply();
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RawImage.h"
#include "ui/UIBase.h"
#include "ui/color/ColorUnit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class TeamCreateLeagueMapInfoUI;

namespace Unit {
class UnitScrollRectUI;
class UnitStringUI;
} // namespace Unit

namespace Vark::UI {
class UIColorGroup;
}

class TeamCreateTeamSelectUI : public engine::Cloneable<TeamCreateTeamSelectUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int kLabelIDs[] = {2400002, 2400004, 2400005, 2400006, 2400008};
    static constexpr int kPoolSize = 5;
    static constexpr int kPoolStep = 1;
    static constexpr int kDivisionCount = 3;

    // One league tab.
    class LeagueSelectTabUI {
    public:
        // The league's emblem; the active mark when it is the selected league.
        void Apply(int leagueID, int selectedLeagueID);

        engine::Ref<engine::RawImage> tex_TeamLogo;
        engine::Ref<engine::Object> go_Active;
        int32_t currLeagueID = 0;
    };

    // The division indicator: one colour state per division.
    class DivisionNaviInfoUI {
    public:
        void SetDivisionNaviInfo(uint8_t divisionID);

        engine::Ref<Vark::UI::UIColorGroup> ui_ColorGroup;
        Vark::UI::ColorUnit::State division1State = Vark::UI::ColorUnit::State::Normal;
        Vark::UI::ColorUnit::State division2State = Vark::UI::ColorUnit::State::Normal;
        Vark::UI::ColorUnit::State division3State = Vark::UI::ColorUnit::State::Normal;
    };

    void Init() override;
    void Clear() override;
    // League 1, division 1, its first club; the tabs, map, pages, buttons, snap and indicator.
    // Calls no change action.
    void Apply();
    // The scroll arrows follow the scroll.
    void Update() override;

    void OnSelect_Ost();
    void OnSelect_Yvo();
    // The selected club's default lineup in the lineup preview box.
    void OnClick_TeamRoster();
    void OnClick_NextStep();
    void OnSelect_Team(uint8_t id);
    void OnSelect_TeamByMap(uint8_t id);
    void OnPageChanged(int page);

    void SetToggleLeague(uint8_t league);
    void SetLeagueSelectToggle();
    void SetLeagueMapInfo();
    void SetLeagueTeamScrollInfo();
    void SetButtonState();
    void SetScrollSnap();
    void SetScrollPosUI();
    void RefreshTeamScrollInfo();
    void SetNaviInfo();
    void Refresh();

    std::function<void(uint8_t)> onClickSelectTeam;
    std::function<void(uint8_t)> onClickChangeTeam;
    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    engine::Ref<engine::HorizontalScrollSnap> scrollSnap;
    engine::Ref<engine::Object> go_ScrollArrowL;
    engine::Ref<engine::Object> go_ScrollArrowR;
    engine::Ref<engine::Button> btn_Roster;
    engine::Ref<engine::Button> btn_NextStep;
    std::vector<LeagueSelectTabUI> tog_LeagueSelectTab;
    engine::Ref<TeamCreateLeagueMapInfoUI> uiLeagueMapInfo;
    DivisionNaviInfoUI uiNaviInfo;
    uint8_t selTeamID = 0;
    uint8_t selLeagueID = 0;
    uint8_t selDivisionID = 0;
    bool isScrolledForce = false;

private:
    // The map, the marks, the buttons and the indicator after a change of the choice, then the
    // change action.
    void ChangedSelection();
    void CallChangeTeam();
};
