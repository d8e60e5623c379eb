#pragma once
// Match::GameAction: the mechanics' receiver of judgements, camera requests and bat-hand switches,
// bound to the running match.
#include "mechanism/hub/CallBackManager.h"

namespace Match {

class GameManager;

class GameAction : public Vark::Mechanism::CallBackManager::Action {
public:
    explicit GameAction(GameManager* gameMgr) : gameMgr(gameMgr) {}

    // The match's judgement of a fielding or running report.
    void OnJudgeReport(Vark::Mechanism::AI_REPORT report, E_PLAYER_POSITION role,
                       Vark::Mechanism::MBaseType base) override;
    // The match camera follows the object.
    void OnSetCamTarget(engine::Ref<engine::Object> target) override;
    // The home-run views at first, second and third base and the scoring view.
    void OnActiveCamera(Vark::Mechanism::MCameraType type) override;
    // Widens a narrow field of view for a throw to the infield.
    void SetupThrowToInfieldCam(float time) override;
    // The current batter's bat in the hand opposite to his batting side, or back in his own.
    void Bat_To_OtherHand() override { ShowBat(false); }
    void Bat_To_MainHand() override { ShowBat(true); }

    // The match that owns this action.
    GameManager* gameMgr = nullptr;

private:
    void ShowBat(bool mainHand);
};

} // namespace Match
