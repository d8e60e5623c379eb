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

    // The match that owns this action.
    GameManager* gameMgr = nullptr;
};

} // namespace Match
