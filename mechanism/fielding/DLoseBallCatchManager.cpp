/*
 * Plans who picks up a loose ball, where and when, and leaves the result in Info with SetupDone
 * raised. A miss either searches the ball's path for a reachable moment or takes a point and time
 * already known, while a fumble uses a fixed wait. Points are read on the ball's clock, but times
 * are stored on the play clock.
 */
#include "mechanism/fielding/DLoseBallCatchManager.h"

#include "app/Log.h"
#include "ball/BallPhysics.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DLoseBallCatchFunc.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "tables/DHitCatchMotionInfoTBL.h"

namespace Vark::Mechanism {

DPlayer* DLoseBallCatchManager::CatchPlayer() const { return Info.Player.Get(); }

using engine::Vector3;

namespace {

constexpr int CatchMissMotion = 10110;

float Clock(const DefenseManager* manager) { return manager ? manager->CurTime : 0.0f; }

} // namespace

Vector3 DLoseBallCatchManager::BallPosAt(float t) const {
    const BallPhysics* ball = dManager ? dManager->Ball() : nullptr;
    return ball ? ball->GetPosition(t) : Vector3();
}

void DLoseBallCatchManager::Setup_CatchMiss(DPlayer* player, const BallPhysics& ball, float delay) {
    SetupDone = true;
    PlayDone = false;
    Info.MotionInfo = DHitCatchMotionInfoTBL::GetData(CatchMissMotion);
    const float t = DLoseBallCatchFunc::CalcLoseBallCatchTime(player, ball, delay);
    const Vector3 pos = BallPosAt(t);
    // The point is sampled at ball time t and flattened to the ground; the stored time adds the
    // play clock. With t = 2.5 and CurTime = 4.0, the pick-up is due at 6.5.
    Info.Setup(player, false, Vector3(pos.x, 0.0f, pos.z), t + Clock(dManager), 0.0f);
    Info.MoveType = HIT_CATCH_MOVE_TYPE::LOSE_BALL_CHASE;
}

void DLoseBallCatchManager::Setup_CatchMiss_Action(DPlayer* player, float endTime, Vector3 endPos) {
    SetupDone = true;
    PlayDone = false;
    Info.MotionInfo = DHitCatchMotionInfoTBL::GetData(CatchMissMotion);
    Info.Setup(player, false, endPos, endTime, 0.0f);
    Info.MoveType = HIT_CATCH_MOVE_TYPE::LOSE_BALL_CHASE;
}

void DLoseBallCatchManager::Setup_Fumble(DPlayer* player, const BallPhysics&) {
    OnJuggle = false;
    SetupDone = true;
    Info.MotionInfo = DHitCatchMotionInfoTBL::GetData(CatchMissMotion);
    // Without the catch-miss motion row the pick-up follows the fumble delay alone.
    float motionTime = 0.0f;
    if (Info.MotionInfo) motionTime = Info.MotionInfo->MotionTime;
    else Vark::Log::Warning("[DEFENSE]", "catch motion {0} missing: fumble pick-up without motion", CatchMissMotion);
    // No reach search here: the wait is the fixed delay plus the length of the miss motion, and
    // the ball is read at that moment.
    const float t = DDefine::LoseBallDelay + motionTime;
    const Vector3 pos = BallPosAt(t);
    Info.Setup(player, false, Vector3(pos.x, 0.0f, pos.z), t + Clock(dManager), 0.0f);
    Info.MoveType = HIT_CATCH_MOVE_TYPE::NO_MOTION_MOVE;
}

} // namespace Vark::Mechanism
