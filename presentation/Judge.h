#pragma once
// Match::Judge: one umpire figure: where it stands, and its calls played as animator triggers.
// Without an animator the figure is never animated.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "match/live/TurnResult.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "presentation/E_PARAMETER_JUDGE.h"

#include <map>
#include <string>

namespace Match {

class GameManager;

class Judge {
public:
    explicit Judge(GameManager* gameMgr = nullptr) : gameMgr(gameMgr) {}

    // Takes the figure, its animator and bones, then stands at the role's place. False (and an
    // error line) without an animator. bTool is not used.
    bool Initialize(E_PLAYER_POSITION eRole, const engine::Ref<engine::Object>& go, bool bTool);
    // The role's place, facing home plate.
    void SetDefaultPosition();
    // "Root_Dummy" and every object under it, by name, the first of each name.
    void LoadBiped();
    // Out of any close play, the bools cleared, the basic pose at once; back to the place
    // unless it is a turn end.
    void Reset(bool turnEnd);
    void Pause();
    void UnPause();
    void Update() {}
    void UpdateShadow() {}
    void LoadScaleData(int) {}

    // The pitch's call: strike, strike-out, foul or ball; any other result calls nothing.
    void SetTurnResult(TurnResult result, bool bBallCount);
    // Out or safe; the dynamic variant after a close play.
    void SetOut(bool out);
    // On the floor below (x, z) when a ray finds it; a NaN x is refused.
    void SetPosition(float x, float y, float z, bool force);
    void RepositionRootDummy();
    void RepositionFootStep(bool force);
    engine::Vector3 GetFootStepPos() const;

    void SetTrigger(E_PARAMETER_JUDGE parameter);
    void SetBool(E_PARAMETER_JUDGE parameter, bool value);

    // The places of roles 14 to 17; the origin for any other.
    static engine::Vector3 DefaultPosition(E_PLAYER_POSITION role);

    GameManager* gameMgr = nullptr;
    engine::Ref<engine::Object> playerObject;
    engine::Ref<engine::Object> playerRootDummy;
    engine::Ref<engine::Object> playerFootStep;
    engine::Ref<engine::Object> playerShadow;
    engine::Ref<engine::Animator> animator;
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    std::map<std::string, engine::Ref<engine::Object>> hashBone;
    // The play is close: out and safe calls use the dynamic variants.
    bool isCompete = false;
};

} // namespace Match
