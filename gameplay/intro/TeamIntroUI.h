#pragma once
// Vark::Orv3::GamePlay::TeamIntroUI: both sides' banners, nine batters and starting pitchers
// before the first pitch. TeamIntro_Player_Item_UI is one player line.
#include "engine/ui/Text.h"
#include "gameplay/pages/TeamInfoUI.h"
#include "match/game/IGameStateUI.h"
#include "ui/UICanvasGroup.h"
#include "ui/unit/UnitPlayerUI.h"

#include <memory>
#include <vector>

class PlayerBase;

namespace Vark::Orv3::GamePlay {

class TeamIntro_Player_Item_UI : public engine::Cloneable<TeamIntro_Player_Item_UI> {
public:
    void Awake() override;
    // Hidden without its player widget, or for a pitcher without the "P" text.
    void Set_PlayerBase(const std::shared_ptr<PlayerBase>& playerBase, bool isPitcher);
    void SetActive(bool value);

    engine::Ref<engine::Text> text_Pitcher;
    engine::Ref<Unit::UnitPlayerUI> playerUI;
};

class TeamIntroUI : public engine::Cloneable<TeamIntroUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    static constexpr int kBatters = 9;

    struct Team {
        engine::Ref<TeamInfoUI> uiTeam;
        std::vector<engine::Ref<TeamIntro_Player_Item_UI>> lstBatterItemUIs;
        engine::Ref<TeamIntro_Player_Item_UI> pitcher_ItemUI;

        // All three steps run; their conjunction.
        bool Apply(const Match::TeamInfo* teamInfo);
        bool Set_Batters(const Match::TeamInfo& teamInfo);
        bool Set_Pitcher(const std::shared_ptr<PlayerBase>& pitcher);
    };

    void Init() override;
    bool isActive() override { return isShow(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;

    Team team_Away;
    Team team_Home;
};

} // namespace Vark::Orv3::GamePlay
