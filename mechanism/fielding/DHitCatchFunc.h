#pragma once
// Vark::Mechanism::DHitCatchFunc: for one fielder and one batted ball whose whole path is known,
// the earliest point of the path he can field it at a speed type (stretches, line drives, rolls,
// the resting point), the hustle scan and the safe and wait re-checks; and the choice of a
// catch's motion from the condition tables.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/fielding/DHitCatchParseBoundBall.h"
#include "mechanism/fielding/HIT_CATCH_SPEED_TYPE.h"

#include <memory>
#include <vector>

class BallPhysics;
class DHitCatchCondition;
class DHitCatchMotionInfo;

namespace Vark::Mechanism {

class DPlayer;

class DHitCatchFunc {
public:
    DHitCatchFunc() = delete;

    using Stretches = std::vector<DHitCatchParseBoundBall>;

    // Never null: the stretches, then the rolls, then the resting point.
    static std::unique_ptr<DHitCatchInfo> Calc_Best_Reach_Time(const BallPhysics& ball, DPlayer* player,
                                                               const Stretches& list, HIT_CATCH_SPEED_TYPE speedType);
    // info is a new record, filled only on true.
    static bool CheckCatchableBoundBall(const BallPhysics& ball, DPlayer* player, const DHitCatchParseBoundBall& bound,
                                        HIT_CATCH_SPEED_TYPE speedType, std::unique_ptr<DHitCatchInfo>& info);
    // The foot of the perpendicular from P on the line A-B, within range of P.
    static bool CheckLineDriveRange(engine::Vector3 A, engine::Vector3 B, engine::Vector3 P, float range,
                                    engine::Vector3& point);
    static bool CheckRollBall(const BallPhysics& ball, int rollIdx, DPlayer* player, HIT_CATCH_SPEED_TYPE speedType,
                              std::unique_ptr<DHitCatchInfo>& info);
    // The fielder is at the point before the ball.
    static bool ArriveTimeCheck(const DPlayer* player, engine::Vector3 point, float ballTime, const BallPhysics& ball,
                                bool fencePlay, HIT_CATCH_SPEED_TYPE speedType, bool roll = false);
    static void Calc_Hustle(const BallPhysics& ball, DPlayer* p1B, DPlayer* p2B, DPlayer* p3B, DPlayer* pSS);
    static void CheckHustle(DPlayer* player, engine::Vector3 point, float t);
    static std::unique_ptr<DHitCatchInfo> SafeCatchCheck(std::unique_ptr<DHitCatchInfo> info, const BallPhysics& ball,
                                                         const Stretches& list);
    static std::unique_ptr<DHitCatchInfo> WaitCatchCheck(std::unique_ptr<DHitCatchInfo> info, const BallPhysics& ball);

    // Motion choice.
    static HitCatchMotionType DecideMotionType(const DHitCatchInfo& info);
    static const DHitCatchMotionInfo* SelectMotion(const DHitCatchInfo* info, HitCatchMotionType& motionType,
                                                   HIT_CATCH_MOVE_TYPE& moveType);
    static const DHitCatchMotionInfo* CheckCondition(const std::vector<DHitCatchCondition>& rows,
                                                     const DHitCatchInfo* info, bool randomise, bool flyCheck);
    static const DHitCatchMotionInfo* CheckCondition_Simple(const std::vector<DHitCatchCondition>& rows,
                                                            int simpleType, int simpleHeight);
    // Parameter values 2101-2104 and 2201-2206.
    static bool IsDivingCatchMotion(int parameterValue);
};

} // namespace Vark::Mechanism
