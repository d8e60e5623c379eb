#pragma once
// Vark::Mechanism::DHitCatchInfo: the record of one planned catch of a batted ball: who fields it,
// where and when, how high and fast the ball comes, how the fielder moves and which motion he
// plays. The reach computations fill the bare facts; SetupDetail completes the chosen record.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DEFENSE_DIRECTION.h"
#include "mechanism/fielding/DEFENSE_HIT_CATCH_TYPE.h"
#include "mechanism/fielding/HIT_CATCH_MOVE_TYPE.h"
#include "mechanism/fielding/HIT_CATCH_SPEED_TYPE.h"
#include "mechanism/fielding/HitCatchMotionType.h"

#include <limits>

class BallPhysics;
class DHitCatchMotionInfo;

namespace Vark::Mechanism {

class DPlayer;

class DHitCatchInfo {
public:
    void Init() { *this = DHitCatchInfo(); }
    // Nothing without a fielder; StartPos is his foot position now.
    void Setup(DPlayer* player, bool isFly, engine::Vector3 position, float time, float height);
    // Ground distance over the duration in km/h; 0 for a duration <= 0.
    void CalcBallSpeed(engine::Vector3 pos1, engine::Vector3 pos2, float duration);
    void CheckFencePlay(float fenceTime, float time) { IsFencePlay = 0.0f < fenceTime && fenceTime < time; }
    void CheckAfterFence(float fenceTime, float time) { IsAfterFence = 0.0f < fenceTime && fenceTime < time; }
    void SetTime(float time) { Time = time; }
    // Classifies the catch, rolls the mishaps, measures direction and speeds, picks the motion.
    void SetupDetail(const BallPhysics& ball);

    engine::Ref<DPlayer> Player;
    DEFENSE_HIT_CATCH_TYPE Type = DEFENSE_HIT_CATCH_TYPE::None;
    HIT_CATCH_SPEED_TYPE CatchSpeedType = HIT_CATCH_SPEED_TYPE::SafeSpeed;
    engine::Vector3 StartPos;
    // Catch point; height 0 after SetupDetail.
    engine::Vector3 Position;
    // Ball height at the catch, centimetres.
    float Height = 0.0f;
    // Ball time at the catch point, seconds since contact.
    float Time = std::numeric_limits<float>::max();
    bool IsFly = false;
    bool IsLinedrive = false;
    bool IsFencePlay = false;
    bool IsAfterFence = false;
    bool IsToEndMotion = false;
    bool IsPlayerFenceHit = false;
    bool IsOneBoundStopCatch = false;
    bool IsFumble = false;
    bool IsOutFielderDivingFail = false;
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;
    // Degrees against the fielder's facing.
    float CatchAngle = 0.0f;
    // km/h over the catch stretch.
    float BallSpeed = 0.0f;
    // m/s to the point.
    float AverageSpeedOfPlayer = 0.0f;
    float RemainTimeWithBestSpeed = 0.0f;
    // A row of the catch motion table, which owns it; none until chosen.
    const DHitCatchMotionInfo* MotionInfo = nullptr;
    HitCatchMotionType MotionType = HitCatchMotionType::None;
    HIT_CATCH_MOVE_TYPE MoveType = HIT_CATCH_MOVE_TYPE::None;
};

} // namespace Vark::Mechanism
