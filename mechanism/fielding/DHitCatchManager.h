#pragma once
// Vark::Mechanism::DHitCatchManager: who fields the batted ball, where, when and how, decided
// once the ball's whole path is known and kept for the rest of the play.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DEFENSE_DIRECTION.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/fielding/DHitCatchParseBoundBall.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "mechanism/types/HITBALL_CATCH_TYPE.h"

#include <cstdint>
#include <memory>
#include <vector>

class BallPhysics;
class DHitCatchMotionInfo;

namespace Vark::Mechanism {

class DefenseManager;

class DHitCatchManager {
public:
    explicit DHitCatchManager(DefenseManager* cm = nullptr) : dManager(cm) {}

    // Decides the catch; SetupDone stays false when no fielder can be chosen.
    void OnHit(const BallPhysics& ball);
    // Candidates in ascending role order; may mark a yielding fielder as not hustling.
    DHitCatchInfo* Decide_Catch(const std::vector<DHitCatchInfo*>& candidates);
    // The decision received from the peer.
    void Setup_By_Network(int8_t hitBallCatchType, int8_t defenseRole, int8_t catchType, int8_t catchSpeedType,
                          int8_t dir, int8_t moveType, bool isFly, float catchX, float catchZ, float height,
                          float time, float catchAngle, float ballSpeed, float averageSpeedOfPlayer,
                          float remainTimeWithBestSpeed, bool isFencePlay, int motionParameter);
    void Parse_Ball_Catchable_Range(const BallPhysics& ball);
    // Keeps the stretch list.
    void Reset();
    void Update() {}

    bool IsCatchFail() const;
    bool IsOnRunningCatch() const;
    bool IsOnDivingCatch() const;
    bool IsDivingCatchMotion() const;
    engine::Vector3 GetMoveVector() const;
    DHitCatchInfo* GetCatchInfo() const { return Info.get(); }

    engine::Vector3 CatchPos() const;
    engine::Vector3 StartPos() const;
    float Time() const;
    const DHitCatchMotionInfo* MotionData() const;
    DPlayer* CatchPlayer() const;
    E_PLAYER_POSITION CatchPlayerRole() const;
    DEFENSE_HIT_CATCH_TYPE CatchType() const;
    HIT_CATCH_MOVE_TYPE MoveType() const;
    bool IsToEndMotion() const;
    bool InfieldCatch() const;

    bool SetupDone = false;
    bool PlayDone = false;
    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    std::unique_ptr<DHitCatchInfo> Info;
    // End of the catcher's move on the play clock.
    float MoveEndTime = 0.0f;
    std::vector<DHitCatchParseBoundBall> CatchableBoundBallList;

private:
    // The fielder's speed type for this ball: his tough and dynamic rolls under the debug flags.
    static HIT_CATCH_SPEED_TYPE SpeedTypeOf(DPlayer* player);
    void CheckPlayerFenceHit();
};

} // namespace Vark::Mechanism
