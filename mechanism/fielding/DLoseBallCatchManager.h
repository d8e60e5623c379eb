#pragma once
// Vark::Mechanism::DLoseBallCatchManager: the pick-up plan of a loose ball after a fumble, a
// failed dive, a missed or juggled throw: fielder, point and time on the play clock, motion.
#include "mechanism/fielding/DHitCatchInfo.h"

class BallPhysics;

namespace Vark::Mechanism {

class DefenseManager;

class DLoseBallCatchManager {
public:
    explicit DLoseBallCatchManager(DefenseManager* cm) : dManager(cm) { Reset(); }

    void Reset() {
        SetupDone = false;
        PlayDone = false;
        OnJuggle = false;
        Info.Init();
    }
    // A chase after a miss; the ball path has restarted its clock at the miss.
    void Setup_CatchMiss(DPlayer* player, const BallPhysics& ball, float delay);
    // A chase whose point and time (play clock) are known.
    void Setup_CatchMiss_Action(DPlayer* player, float endTime, engine::Vector3 endPos);
    // The fumbling fielder's own pick-up.
    void Setup_Fumble(DPlayer* player, const BallPhysics& ball);
    void SetJuggled(bool flag) { OnJuggle = flag; }
    void Update() {}

    DPlayer* CatchPlayer() const;
    float Time() const { return Info.Time; }
    engine::Vector3 CatchPos() const { return Info.Position; }
    const DHitCatchMotionInfo* MotionData() const { return Info.MotionInfo; }
    HIT_CATCH_MOVE_TYPE MoveType() const { return Info.MoveType; }

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    bool OnJuggle = false;
    DHitCatchInfo Info;

private:
    // The defence's ball position at a ball-clock time.
    engine::Vector3 BallPosAt(float t) const;
};

} // namespace Vark::Mechanism
