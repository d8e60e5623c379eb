#pragma once
// Vark::Mechanism::DPlayerFunc: fielder helpers: where a target lies against a fielder's facing
// (front, back, forehand = glove side, backhand; four or eight sectors), directional run types
// and their turn targets, the mound surface point, a backing-up point, and the mishap rolls.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DEFENSE_DIRECTION.h"

class BallPhysics;

namespace Vark::Mechanism {

class DPlayer;

class DPlayerFunc {
public:
    DPlayerFunc() = delete;

    // Ground distance.
    static float Distance(engine::Vector3 a, engine::Vector3 b);

    // Facing forms: targetPos is a direction (target minus the fielder).
    static DEFENSE_DIRECTION CalcDirection_WideForeHand(engine::Vector3 forwardVector, bool isLeftHand,
                                                        engine::Vector3 targetPos);
    static DEFENSE_DIRECTION CalcDirection_WideSide(engine::Vector3 forwardVector, bool isLeftHand,
                                                    engine::Vector3 targetPos, float& fAngle);
    static DEFENSE_DIRECTION CalcDirection_Narrow_Side(engine::Vector3 forwardVector, bool isLeftHand,
                                                       engine::Vector3 targetPos, float& fAngle);
    static DEFENSE_DIRECTION CalcDirection(engine::Vector3 forwardVector, bool isLeftHand, engine::Vector3 targetPos,
                                           float& fAngle);
    static DEFENSE_DIRECTION CalcDirection(engine::Vector3 forwardVector, bool isLeftHand, engine::Vector3 targetPos);
    static DEFENSE_DIRECTION CalcDirection_Tag(engine::Vector3 forwardVector, bool isLeftHand, engine::Vector3 targetPos,
                                               float& fAngle);
    static DEFENSE_DIRECTION CalcDirection2(engine::Vector3 forwardVector, bool isLeftHand, engine::Vector3 targetPos,
                                            float& fAngle);
    static DEFENSE_DIRECTION CalcDirection_ThrowCatchWide(engine::Vector3 forwardVector, bool isLeftHand,
                                                          engine::Vector3 targetPos, float& fAngle);
    // Line forms: the reference direction is to - from; sides are mirrored against the facing forms.
    static DEFENSE_DIRECTION CalcDirection(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                           engine::Vector3 targetPos);
    static DEFENSE_DIRECTION CalcDirection2(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                            engine::Vector3 targetPos);
    static DEFENSE_DIRECTION CalcDirection_ThrowCatchWide(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                                          engine::Vector3 targetPos);

    // Fast, PitcherFast and RunToBase become their directional variant toward targetPos (a point).
    static int GetDirectionalRunType(const DPlayer* player, int type, engine::Vector3 targetPos,
                                     engine::Vector3 forward);
    static engine::Vector3 GetRotateTarget_ByRunType(int runType, engine::Vector3 startPos, engine::Vector3 targetPos,
                                                     bool isLeftHand);
    static float GetHeadLookStartTimeByRunType(int runType, float time);
    // The point on the floor or mound below vPosition, raised by fYMod.
    static engine::Vector3 GetMoundCheckPosition(engine::Vector3 vPosition, float fYMod);
    static bool CalcBackupPosition(const DPlayer* player, const BallPhysics* Ball, float HitCatchTime,
                                   engine::Vector3& BackupPos);
    static bool CalcBackupPosition(const DPlayer* player, const BallPhysics* Ball, float HitCatchTime,
                                   engine::Vector3& BackupPos, float& StartTime, float& EndTime);

    static bool IsFumble(const DPlayer* player);
    static bool IsOutfielderDivingFail(const DPlayer* player);
    // False without a roll once the fielder fumbled or juggled in this play.
    static bool IsJuggle(const DPlayer* player);
    static bool IsThrowError(const DPlayer* player);
    static bool IsOutfielderThrow_OffTarget(const DPlayer* player);
};

} // namespace Vark::Mechanism
