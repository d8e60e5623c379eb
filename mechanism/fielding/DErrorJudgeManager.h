#pragma once
// Vark::Mechanism::DErrorJudgeManager: whether a misplay is charged to a fielder as an error. Before
// a fumble or a juggle it records the best play and the double plays then possible; at the pick-up
// it compares. A missed throw is charged to the thrower when a runner is bound for that base.
#include "engine/core/Ref.h"
#include "mechanism/running/MBaseType.h"

namespace Vark::Mechanism {

class DPlayer;
class DefenseManager;

class DErrorJudgeManager {
public:
    explicit DErrorJudgeManager(DefenseManager* dm) : dManager(dm) {}

    void Reset();
    // The best play before the misplay of the fielder.
    void RecordBeforeError(DPlayer* target);
    // The fielder who picked the loose ball up.
    void Judge(DPlayer* target);
    // The thrower of a throw to the base that was not caught.
    void ThrowErrorJudge(DPlayer* target, MBaseType Base);

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    engine::Ref<DPlayer> targetPlayer;
    bool b21DoublePossible = false;
    bool b41DoublePossible = false;
    MBaseType targetBase = MBaseType::None;
};

} // namespace Vark::Mechanism
