#include "match/acts/GameAct.h"

#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AutoDefenseFormationTBL.h"

namespace Match {

namespace {

using Vark::Mechanism::Instance;

// The running stat of the attacking side's player standing in that runner role (the runner's own
// card, else the player bound to the role); 0 when the base is empty or the player unknown.
int RunnerSpeed(const GameManager& gm, E_PLAYER_POSITION role, bool& present) {
    Vark::Mechanism::RunnerAI* runner = Instance::GetRunner(role);
    present = runner != nullptr;
    if (!runner) return 0;
    const Player* player = nullptr;
    std::shared_ptr<Player> card;
    if (const Team* attack = gm.attackTeam(); attack && runner->GetActor()) {
        card = attack->FindBatter(runner->GetActor()->cardTID);
        player = card.get();
    }
    if (!player && gm.playerMgr) player = gm.playerMgr->GetPlayer(role);
    if (!player || !player->playerAttribute) return 0;
    return static_cast<int>(player->playerAttribute->GetStat(PlayerStat::B_Running));
}

AutoFormationSituation CurrentSituation(const GameManager& gm) {
    AutoFormationSituation s;
    const GameInfo& info = *gm.gameInfo;
    // The lead of the user whose client picks the formation: in a network match the other
    // client's user when the fielding side is computed there, so both clients pick the same.
    bool homeIsUser = gm.homeTeam && gm.homeTeam->isMyTeam();
    const Team* fielding = gm.defenseTeam();
    if (gm.isNetworkGame() && fielding && !fielding->isControl() && !fielding->isAI()) homeIsUser = !homeIsUser;
    s.scoreDiff = homeIsUser ? info.homeScore() - info.awayScore() : info.awayScore() - info.homeScore();
    s.inning = info.inning();
    s.outCount = info.outCount;
    s.strikeCount = info.strikeCount;
    s.ballCount = info.ballCount;

    const Team* attack = gm.attackTeam();
    s.runner1BSpeed = RunnerSpeed(gm, E_PLAYER_POSITION::ePP_RUNNER_1B, s.runnerOn1B);
    s.runner2BSpeed = RunnerSpeed(gm, E_PLAYER_POSITION::ePP_RUNNER_2B, s.runnerOn2B);
    s.runner3BSpeed = RunnerSpeed(gm, E_PLAYER_POSITION::ePP_RUNNER_3B, s.runnerOn3B);

    std::shared_ptr<Player> batter = attack ? attack->curBatter() : nullptr;
    if (batter && batter->playerAttribute) {
        s.hitterSpeed = static_cast<int>(batter->playerAttribute->GetStat(PlayerStat::B_Running));
        s.hitterPower = static_cast<int>(batter->playerAttribute->GetStat(PlayerStat::B_Power));
        s.batterLeftHanded = batter->isLeftHand;
    }
    return s;
}

} // namespace

void GameAct::Shift::OnDefenseFormation() {
    const Team* defense = defenseTeam();
    if (shiftFormTID < 1 || (defense && defense->isAI())) shiftFormTID = GetAutoShiftFormationTID();
    if (Instance::INFO_CONTAINER) Instance::INFO_CONTAINER->SetFormationID(shiftFormTID);
    HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::SetFormation);
}

int GameAct::Shift::GetAutoShiftFormationTID() {
    shiftFormTID = 0;
    if (gameMgr && gameMgr->gameInfo) {
        if (const AutoFormationData* rule = AutoDefenseFormationTBL::GetAutoFormation(CurrentSituation(*gameMgr))) {
            if (const AutoFormationData* row = AutoDefenseFormationTBL::GetFormationData(rule->TID))
                return row->formationGroupTID;
        }
    }
    return static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
}

} // namespace Match
