/*
 * Keeps a snapshot of the runners bound for bases 1 to 4 and compares it with the live runners.
 * Setup must come first, since Update does nothing until a fielder is set. Update then limits how
 * often Check runs and takes a new snapshot through Setup when Check finds a difference.
 */
#include "mechanism/fielding/DCatchIdleManager.h"

#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

// Still in play for the base: neither out nor scored, and not yet standing on or past it.
bool BoundFor(const RunnerAI* runner, int base) {
    return runner && !runner->isOut() && !runner->isScore() && static_cast<int>(runner->currentBase()) < base;
}

} // namespace

DCatchIdleManager::DCatchIdleManager(DefenseManager* cm) : dManager(cm) { Reset(); }

void DCatchIdleManager::Reset() {
    SetupDone = false;
    Player = nullptr;
    LastCheckTime = 0.0f;
    baseAheadRunner.clear();
    baseAheadRunnerState.clear();
}

void DCatchIdleManager::Setup(DPlayer* player) {
    // Tested before Reset, so a null player leaves the current watch untouched.
    if (!player) return;
    Reset();
    Player = player;
    SetupDone = true;
    LastCheckTime = dManager ? dManager->CurTime : 0.0f;
    for (int base = 1; base <= 4; ++base) {
        RunnerAI* runner = AIFunc::GetBaseAheadRunner(static_cast<MBaseType>(base), false);
        if (!BoundFor(runner, base)) continue;
        baseAheadRunner[base] = runner;
        baseAheadRunnerState[base] = runner->runState();
    }
}

bool DCatchIdleManager::Update() {
    if (!SetupDone) return false;
    const float now = dManager ? dManager->CurTime : 0.0f;
    if (now <= LastCheckTime + DDefine::Idle_Check_Time) return false;
    bool changed = false;
    if (Check()) {
        // The pointer is handed over by value, so it survives the Reset inside Setup that clears
        // Player.
        Setup(Player.Get());
        changed = true;
    }
    // Also moved on when nothing changed, so after a check at 5.0 the next one waits until past
    // 5.1.
    LastCheckTime = now;
    return changed;
}

bool DCatchIdleManager::Check() const {
    for (int base = 1; base <= 4; ++base) {
        const RunnerAI* now = AIFunc::GetBaseAheadRunner(static_cast<MBaseType>(base), false);
        const auto recorded = baseAheadRunner.find(base);
        if (recorded == baseAheadRunner.end()) {
            if (BoundFor(now, base)) return true;
            continue;
        }
        // Recorded runners are non-null, so once the pointers match, now can be dereferenced.
        // Setup fills both maps together, so at finds its entry.
        if (now != recorded->second || now->runState() != baseAheadRunnerState.at(base)) return true;
        // The recorded runner who is out, has scored or has reached the base changes the picture.
        if (!BoundFor(now, base)) return true;
    }
    return false;
}

} // namespace Vark::Mechanism
