#pragma once
// The defence's sub-plays as the formation reads them: who throws, catches the throw, runs to a
// base, tags or picks up a loose ball, and whether each is set up and played out. Every query is
// neutral (false, none, 0) without a defence manager.
#include "mechanism/fielding/DEFENSE_DIRECTION.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Vark::Mechanism::FormationPlay {

inline DefenseManager* Defense() { return Instance::DEFENSE_MANAGER; }

template <class M>
bool Pending(const M* m) {
    return m && m->SetupDone && !m->PlayDone;
}

// The batted-ball catch.
inline const DHitCatchManager* HitCatch() {
    const DefenseManager* d = Defense();
    return d ? d->HIT_CATCH_MANAGER() : nullptr;
}
inline bool HitCatchSetUp() {
    const DHitCatchManager* m = HitCatch();
    return m && m->SetupDone && m->Info;
}
inline DPlayer* HitCatchPlayer() {
    const DHitCatchManager* m = HitCatch();
    return m ? m->CatchPlayer() : nullptr;
}

// The throw.
inline const DThrowManager* Throw() {
    const DefenseManager* d = Defense();
    return d ? d->THROW_MANAGER() : nullptr;
}
inline DPlayer* Thrower() { return Throw() ? Throw()->Player() : nullptr; }
inline MBaseType ThrowTargetBase() { return Throw() ? Throw()->Info.TargetBase : MBaseType::None; }
inline float ThrowDelayEndTime() { return Throw() ? Throw()->Info.DelayEndTime : 0.0f; }

// The catch of the throw.
inline const DThrowCatchManager* ThrowCatch() {
    const DefenseManager* d = Defense();
    return d ? d->THROW_CATCH_MANAGER() : nullptr;
}
inline DPlayer* Receiver() { return ThrowCatch() ? ThrowCatch()->Player() : nullptr; }
inline MBaseType ThrowCatchBase() { return ThrowCatch() ? ThrowCatch()->Base() : MBaseType::None; }
inline bool ThrowCatchIsRounding() { return ThrowCatch() && ThrowCatch()->Info.isRounding; }
inline bool ThrowCatchTagNeed() { return ThrowCatch() && ThrowCatch()->Info.tagNeed; }
inline DEFENSE_DIRECTION ThrowCatchDir() { return ThrowCatch() ? ThrowCatch()->Info.Dir : DEFENSE_DIRECTION::None; }
inline bool ReceiverRunCatch() { return ThrowCatch() && ThrowCatch()->Info.RunCatch; }
inline float CatchAnimationStartTime() { return ThrowCatch() ? ThrowCatch()->Info.CatchAnimationStartTime : 0.0f; }

// The run to a base, the tag and the loose ball.
inline const DRunToBaseManager* RunToBase() {
    const DefenseManager* d = Defense();
    return d ? d->RUN_TO_BASE_MANAGER() : nullptr;
}
inline const DTagManager* Tag() {
    const DefenseManager* d = Defense();
    return d ? d->TAG_MANAGER() : nullptr;
}
inline const DLoseBallCatchManager* LoseBall() {
    const DefenseManager* d = Defense();
    return d ? d->LOSE_BALL_CATCH_MANAGER() : nullptr;
}
inline DPlayer* RunToBasePlayer() { return RunToBase() ? RunToBase()->Player() : nullptr; }
inline MBaseType RunToBaseBase() { return RunToBase() ? RunToBase()->Base() : MBaseType::None; }
inline DPlayer* Tagger() { return Tag() ? Tag()->Player() : nullptr; }
inline DPlayer* LoseBallPlayer() { return LoseBall() ? LoseBall()->CatchPlayer() : nullptr; }

inline bool HoldsBall(const DPlayer* p) {
    const DefenseManager* d = Defense();
    return d && p && d->BallHavePlayer != E_PLAYER_POSITION::ePP_NONE && d->BallHavePlayer == p->DefenseRole();
}

} // namespace Vark::Mechanism::FormationPlay
