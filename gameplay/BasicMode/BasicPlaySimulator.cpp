/*
 * Resolves one step of offence per GameUpdate call and prepares the next: a new batter, or a reset
 * pitcher record once the inning changes. The result goes to the caller and to turnResult, which
 * BasicPlayModule reads.
 */
#include "gameplay/BasicMode/BasicPlaySimulator.h"

#include "match/game/GameManager.h"
#include "match/records/GameRecorder.h"
#include "match/team/Team.h"
#include "model/PitcherRecord.h"

namespace Vark::Orv3::GamePlay::BasicMode {

void BasicPlaySimulator::GameUpdate(SimulationTurnResult& result) {
    result = CalcOffence();
    turnResult = result;
    if (result == SimulationTurnResult::_NEXT_BATTER || result == SimulationTurnResult::_SCORE) {
        // The order advances before InitBatter, which sets up the next batter.
        if (Match::Team* team = attackTeam()) team->IncBattingOrder();
        InitBatter();
    } else if (result == SimulationTurnResult::_INNING_CHANGE) {
        Match::GameRecorder::InningPitcherRecord().Reset();
        isSteal = false;
    }
    if (gameManager && gameManager->gameRecorder) gameManager->gameRecorder->ChangeScore();
}

void BasicPlaySimulator::GameFinish() { Simulator::GameFinish(); }

// Each flag is true only for a side that exists and isn't the user's.
bool BasicPlaySimulator::CalcPlayerChange() {
    const Match::Team* defense = defenseTeam();
    const Match::Team* attack = attackTeam();
    return PlayerChange(defense && !defense->isMyTeam(), attack && !attack->isMyTeam());
}

} // namespace Vark::Orv3::GamePlay::BasicMode
