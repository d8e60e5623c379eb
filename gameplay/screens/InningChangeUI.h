#pragma once
// The inning change of a match against the computer: Vark::Orv3::GamePlay::InningChangeUI, shown
// in ChangeInning, hands the state to its children: InningChange_AI hands the next half to the
// simulator when the user's side fields it; SelectPlayUI_AI shows the score before the user's
// batting half and lets him choose manual or automatic play.
#include "engine/ui/Text.h"
#include "gameplay/pages/TeamInfoUI.h"
#include "match/game/IGameStateUI.h"
#include "ui/UICanvasGroup.h"

#include <vector>

namespace Match {
class TeamInfo;
}

namespace Vark::Orv3::GamePlay {

class InningChangeUI : public engine::Cloneable<InningChangeUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    // A child of the inning change; the base's state operations are not meant to be reached.
    class CInningChangeUI : public engine::Cloneable<CInningChangeUI, UICanvasGroup>, public Match::IGameStateUI {
    public:
        bool isActive() const override { return UIBase::isActive(); }
        bool isActive() override { return UIBase::isActive(); }
        void SetActive(bool value) override { UICanvasGroup::SetActive(value); }
        using UICanvasGroup::SetActive;
        void OnEnter(Match::GameStateType state) override;
        void OnUpdate(Match::GameStateType state) override;
        void OnExit(Match::GameStateType state) override;
    };
    // A club's block: its emblem, colours and name, and its owner's rank.
    class Team {
    public:
        virtual ~Team() = default;
        // False without the set-up or the team banner, else whether the banner could show it.
        bool Set_TeamInfo(const Match::TeamInfo* teamInfo);
        // Below 1: the unranked text.
        virtual void Set_Rank(int rank);

        engine::Ref<TeamInfoUI> uiTeam;
        engine::Ref<engine::Text> text_Rank;
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void Init() override;
    // ChangeInning: shown, then the children entered.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    // ChangeInning: the children left, then hidden.
    void OnExit(Match::GameStateType state) override;

    std::vector<engine::Ref<CInningChangeUI>> lstUIs;
};

class InningChange_AI : public engine::Cloneable<InningChange_AI, InningChangeUI::CInningChangeUI> {
public:
    void Init() override;
    // After a half the user's side batted, the simulator plays the next and the change ends.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;
    void OnConfirm();

    engine::Ref<engine::Text> text_Inning;
    engine::Ref<engine::Text> text_ScoreAway;
    engine::Ref<engine::Text> text_ScoreHome;
    engine::Ref<engine::Text> text_Notification;
    engine::Ref<engine::Text> text_Confirm;
    InningChangeUI::Team away;
    InningChangeUI::Team home;
};

class SelectPlayUI_AI : public engine::Cloneable<SelectPlayUI_AI, InningChangeUI::CInningChangeUI> {
public:
    void Init() override;
    // After a half the user's side fielded: the score and the choice; when the panel cannot
    // show, the match goes on as it was played.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;
    void OnManual();
    void OnAutoPlay();
    // Filled from the live match; false when a block or its fill is missing.
    bool Fill();

    engine::Ref<engine::Text> text_AttackUserName;
    engine::Ref<engine::Text> text_ScoreInfo;
    engine::Ref<engine::Text> text_LeadsTeamInfo;
    engine::Ref<engine::Text> text_Inning;
    engine::Ref<engine::Text> text_Btn_Manual;
    engine::Ref<engine::Text> text_Btn_AutoPlay;
    InningChangeUI::Team away;
    InningChangeUI::Team home;

private:
    // One choice per showing.
    void Choose(bool simulate);
    bool waiting = false;
};

} // namespace Vark::Orv3::GamePlay
