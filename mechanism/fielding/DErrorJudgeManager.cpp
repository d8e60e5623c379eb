/*
 * Compares the best play found before a misplay with the best one at the pick-up, and adds an
 * error when the defence has lost something. RecordBeforeError has to come first: Judge does
 * nothing without a record or for a fielder other than the recorded one. The double-play flags are
 * read after SelectBestDefense_Situation in both methods. ThrowErrorJudge uses none of the
 * recorded state.
 */
#include "mechanism/fielding/DErrorJudgeManager.h"

#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Vark::Mechanism {

namespace {

DTimeExpectManager* Expect(DefenseManager* defense) { return defense ? defense->TIME_EXPECT_MANAGER() : nullptr; }

} // namespace

void DErrorJudgeManager::Reset() {
    SetupDone = false;
    b21DoublePossible = false;
    b41DoublePossible = false;
    targetPlayer = nullptr;
    targetBase = MBaseType::None;
}

void DErrorJudgeManager::RecordBeforeError(DPlayer* target) {
    if (!target) return;
    SetupDone = true;
    targetPlayer = target;
    targetBase = MBaseType::None;
    DTimeExpectManager* expect = Expect(dManager);
    const DBaseDefenseTimeInfo* best = expect ? expect->SelectBestDefense_Situation(false, MBaseType::None, true) : nullptr;
    // Without a best play targetBase stays None, and Judge then charges nothing.
    if (!best) return;
    b21DoublePossible = expect->b21Double;
    b41DoublePossible = expect->b41Double;
    targetBase = best->Base;
}

void DErrorJudgeManager::Judge(DPlayer* target) {
    if (!SetupDone || !targetPlayer || !target || target != targetPlayer.Get()) return;
    DTimeExpectManager* expect = Expect(dManager);
    if (!expect) return;
    const DBaseDefenseTimeInfo* best = expect->SelectBestDefense_Situation(false, MBaseType::None, true);
    const MBaseType base = best ? best->Base : MBaseType::None;
    const bool doubleLost = (b21DoublePossible && !expect->b21Double) || (b41DoublePossible && !expect->b41Double);
    // An unchanged base is not enough: if b21Double was true at the record and is false now, the
    // error is still added.
    if (targetBase != MBaseType::None && (base != targetBase || doubleLost)) targetPlayer->AddErrorCount();
}

void DErrorJudgeManager::ThrowErrorJudge(DPlayer* target, MBaseType Base) {
    const int base = static_cast<int>(Base);
    if (!target || base < 1 || base > 4) return;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense || offense->GetRunnerAheadToBase(Base) == E_PLAYER_POSITION::ePP_NONE) return;
    // Adds an error only to a thrower who has none yet.
    if (target->GetErrorCount() < 1) target->AddErrorCount();
}

} // namespace Vark::Mechanism
