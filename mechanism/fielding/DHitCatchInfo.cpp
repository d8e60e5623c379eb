/*
 * Turns the bare facts of a planned catch into a complete one. Setup and CalcBallSpeed store plain
 * measurements, and SetupDetail then works through them in a fixed order, because each step reads
 * the one before: the type decides which mishap can be rolled, the direction picks the row of a
 * failed dive, and the motion is chosen last from the filled record. Without a fielder, Setup and
 * SetupDetail leave the record untouched.
 */
#include "mechanism/fielding/DHitCatchInfo.h"

#include "ball/BallPhysics.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DHitCatchFunc.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/defender/HUSTLE_CATCH_PARAMETER.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "tables/DHitCatchMotionInfoTBL.h"

#include <cmath>

namespace Vark::Mechanism {

using engine::Vector3;

namespace {

float GroundDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

void DHitCatchInfo::Setup(DPlayer* player, bool isFly, Vector3 position, float time, float height) {
    if (!player) return;
    Player = player;
    StartPos = player->GetFootStepPos();
    Position = position;
    IsFly = isFly;
    Height = height;
    Time = time;
}

void DHitCatchInfo::CalcBallSpeed(Vector3 pos1, Vector3 pos2, float duration) {
    // The factor 3600 / 1000 turns m/s into km/h: 30 m in 1 s gives 108. Height is ignored, so a
    // steep ball reads slower than it flies.
    BallSpeed = duration <= 0.0f ? 0.0f : GroundDistance(pos1, pos2) / duration * 3600.0f / 1000.0f;
}

void DHitCatchInfo::SetupDetail(const BallPhysics& ball) {
    if (!Player) return;
    CheckAfterFence(ball.GetFenceImpactTime(), Time);

    IsToEndMotion = false;
    if (IsFly) {
        const InfoContainer* info = Instance::INFO_CONTAINER;
        IsToEndMotion = AIFunc::GetRunnerCount(RunnerCountType::normal) < 1 || (info && info->outCount > 1);
    }

    Position.y = 0.0f;
    // Taken again because the fielder may have moved since Setup; direction and speed below are
    // measured from here.
    StartPos = Player->GetFootStepPos();

    if (IsLinedrive) {
        Type = IsFly ? DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive : DEFENSE_HIT_CATCH_TYPE::Ground_Linedrive;
    } else if (CatchSpeedType == HIT_CATCH_SPEED_TYPE::DynamicSpeed) {
        Type = IsFly ? DEFENSE_HIT_CATCH_TYPE::Fly_Dynamic : DEFENSE_HIT_CATCH_TYPE::Ground_Dynamic;
    } else if (CatchSpeedType == HIT_CATCH_SPEED_TYPE::ToughSpeed) {
        Type = IsFly ? DEFENSE_HIT_CATCH_TYPE::Fly_Tough : DEFENSE_HIT_CATCH_TYPE::Ground_Tough;
    } else if (CatchSpeedType == HIT_CATCH_SPEED_TYPE::SafeSpeed) {
        Type = IsFly ? DEFENSE_HIT_CATCH_TYPE::Fly_Easy : DEFENSE_HIT_CATCH_TYPE::Ground_Easy;
    }

    const bool infielder = Player->isInfielder();
    if (infielder && Type == DEFENSE_HIT_CATCH_TYPE::Ground_Easy && DPlayerFunc::IsFumble(Player.Get())) IsFumble = true;
    if (!infielder && (Type == DEFENSE_HIT_CATCH_TYPE::Fly_Tough || Type == DEFENSE_HIT_CATCH_TYPE::Fly_Dynamic) &&
        DPlayerFunc::IsOutfielderDivingFail(Player.Get()))
        IsOutFielderDivingFail = true;
    // A fumble keeps its plain type readable: the type modulo 100 gives it back, which
    // DHitCatchManager::Setup_By_Network relies on.
    if (IsFumble) Type = static_cast<DEFENSE_HIT_CATCH_TYPE>(static_cast<int>(Type) + 100);

    // The fielder is taken to face the world origin from where he stands, whatever way his model
    // is turned.
    const Vector3 facing = (Vector3() - StartPos).Normalized();
    Dir = DPlayerFunc::CalcDirection_WideSide(facing, Player->isLeftHand(), Position - StartPos, CatchAngle);

    if (Time <= 0.0f) {
        AverageSpeedOfPlayer = 0.0f;
    } else {
        float reaction = DDefine::CatchReactionTime;
        if (Player->OnDelay()) reaction += DDefine::Pitcher_Delay;
        const float d = Vector3::Distance(StartPos, Position);
        // Only the time left after the reaction counts as running: 12 m with 3.5 s and a reaction
        // of 0.5 s gives 4 m/s. A time shorter than the reaction would give a negative speed, so
        // the distance-based speed stands in.
        AverageSpeedOfPlayer = Time >= reaction ? d / (Time - reaction) : Player->Dynamic_Speed_By_Dist(d);
        RemainTimeWithBestSpeed = Time - Player->Catch_Reach_Time(Position, HIT_CATCH_SPEED_TYPE::SafeSpeed);
    }

    if (IsOutFielderDivingFail) {
        using P = HUSTLE_CATCH_PARAMETER;
        const P row = Dir == DEFENSE_DIRECTION::ForeHand   ? P::OUTFIELDER_DIVING_HUSTLE_FOREHAND
                      : Dir == DEFENSE_DIRECTION::BackHand ? P::OUTFIELDER_DIVING_HUSTLE_BACKHAND
                                                           : P::OUTFIELDER_DIVING_HUSTLE_FRONT;
        MotionType = HitCatchMotionType::DYNAMIC_GROUND_HIGH;
        MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
        // If the table lacks the row, MotionInfo stays null and the normal selection below takes
        // over.
        if (const DHitCatchMotionInfo* motion = DHitCatchMotionInfoTBL::GetData(static_cast<int>(row))) MotionInfo = motion;
    }
    if (!MotionInfo) {
        MotionInfo = DHitCatchFunc::SelectMotion(this, MotionType, MoveType);
        if (!MotionInfo) {
            MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
            MotionInfo = DHitCatchMotionInfoTBL::GetData(101);
        }
    }

    Player->SetHitCatchState(true);
}

} // namespace Vark::Mechanism
