/*
 * Routes each match state either to the single-play module, when the user bats by hand, or to the
 * simulator. A simulated turn is resolved on entering Ready2Hit, its result is put in GameInfo,
 * and the state moves to Score, ChangePlayer or TurnEnd. From TurnEnd, AutoPlayUI reads that
 * result and requests the next state, so the two must agree on who makes each transition.
 */
#include "gameplay/BasicMode/BasicPlayModule.h"

#include "app/Log.h"
#include "match/game/GameJumper.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/records/GameRecorder.h"
#include "match/team/Team.h"
#include "net/GameKeeper.h"
#include "presentation/GameCamera.h"
#include "presentation/StadiumManager.h"

namespace Vark::Orv3::GamePlay::BasicMode {

using Match::GameStateType;

bool BasicPlayModule::Initialize(Match::GameManager* gameManager) {
    Match::Module::Initialize(gameManager);
    if (gameManager && gameManager->gameJumper) gameManager->gameJumper->SetSkipState(true);
    simulator = std::make_unique<BasicPlaySimulator>(gameManager);
    Match::GameInfo* info = gameInfo();
    const Match::Team* defense = defenseTeam();
    if (info) info->isSimulator = defense && defense->isMyTeam();
    // Only a match with no state yet is put into StartWait; a state already set is kept.
    if (gameManager && gameManager->GetGameState() == GameStateType::None)
        gameManager->SetGameState(GameStateType::StartWait, false);
    return true;
}

// For example, "stadium_ASH" becomes "DisplayCamera_ASH" and is looked up by name in the enum. A
// name shorter than the prefix simply fails the comparison.
CameraType BasicPlayModule::GetAutoPlayCameraType(std::string_view stadiumResource) {
    constexpr std::string_view prefix = "stadium_";
    if (stadiumResource.substr(0, prefix.size()) != prefix) return CameraType::Max;
    const std::string name = "DisplayCamera_" + std::string(stadiumResource.substr(prefix.size()));
    const std::optional<int64_t> value = engine::EnumTableOf<CameraType>().ValueOf(name);
    // A name can exist in the enum and still lie outside the stadium cameras, so the value must
    // also fall from ASH to ZEN. This relies on those entries staying together in the enum.
    if (!value || *value < static_cast<int64_t>(CameraType::DisplayCamera_ASH) ||
        *value > static_cast<int64_t>(CameraType::DisplayCamera_ZEN))
        return CameraType::Max;
    return static_cast<CameraType>(*value);
}

Match::MatchProtocol* BasicPlayModule::matchProtocol() const {
    return gameMgr ? gameMgr->matchProtocol() : nullptr;
}

// A missing team or GameInfo counts as not manual, which sends the callers down their simulated
// branch.
bool BasicPlayModule::IsManualBatting() const {
    const Match::Team* attack = attackTeam();
    const Match::GameInfo* info = gameInfo();
    return attack && attack->isMyTeam() && info && !info->isSimulator;
}

void BasicPlayModule::ActiveAutoPlayCamera() {
    if (!gameMgr || !gameMgr->stadiumMgr || !gameMgr->stadiumMgr->stadiumData) return;
    const CameraType type = GetAutoPlayCameraType(gameMgr->stadiumMgr->stadiumData->resource);
    if (Match::GameCamera* camera = gameCamera()) camera->ActiveCamera(type, false);
}

void BasicPlayModule::OnEnterBatterAdmission() {
    if (IsManualBatting()) {
        SinglePlayModule::OnEnterBatterAdmission();
        return;
    }
    ActiveAutoPlayCamera();
    SetGameState(GameStateType::Ready2Hit);
}

void BasicPlayModule::OnEnterReady2Hit() {
    if (IsManualBatting()) {
        SinglePlayModule::OnEnterReady2Hit();
        return;
    }
    ActiveAutoPlayCamera();
    SimulationTurnResult result = SimulationTurnResult::_NONE;
    simulator->GameUpdate(result);
    Match::GameInfo* info = gameInfo();
    // Stored before the state changes, because AutoPlayUI picks the state after TurnEnd from
    // simulatorTurnResult.
    info->simulatorTurnResult = simulator->turnResult;
    info->simulationResult = simulator->simulationResult;
    Vark::Log::Warning("", "[Simulator] TurnResult : {0}, SimulationResult : {1}", engine::EnumName(simulator->turnResult),
                       engine::EnumName(simulator->simulationResult));
    switch (simulator->turnResult) {
    case SimulationTurnResult::_CHANGE_PLAYER: SetGameState(GameStateType::ChangePlayer); break;
    case SimulationTurnResult::_SCORE: SetGameState(GameStateType::Score); break;
    // An inning change or game end also goes through TurnEnd; AutoPlayUI requests ChangeInning or
    // GameEnd from there after its delay.
    default: SetGameState(GameStateType::TurnEnd); break;
    }
}

void BasicPlayModule::OnEnterTurnEnd() {
    if (IsManualBatting()) {
        SinglePlayModule::OnEnterTurnEnd();
        return;
    }
    const Match::GameInfo* info = gameInfo();
    // With the simulator on, the inning change is left to AutoPlayUI, so this covers only three
    // outs with it off.
    if (info && info->outCount >= 3 && !info->isSimulator) SetGameState(GameStateType::ChangeInning);
}

void BasicPlayModule::OnUpdateTurnEnd() {
    if (IsManualBatting()) SinglePlayModule::OnUpdateTurnEnd();
}

// Replaces the inherited update with nothing, so ChangeInning isn't left from here.
void BasicPlayModule::OnUpdateChangeInning() {}

// Checked on each update: the match stays in this state while the inning change is paused or the
// user's side defends.
void BasicPlayModule::OnUpdateChangeInningEnd() {
    const Match::Team* defense = defenseTeam();
    if (!Match::GameKeeper::IsPauseInningChange() && !(defense && defense->isMyTeam()))
        SetGameState(GameStateType::BatterAdmission);
}

// The inherited handling runs in both cases; a simulated score then goes straight on to TurnEnd.
void BasicPlayModule::OnEnterScore() {
    SinglePlayModule::OnEnterScore();
    const Match::GameInfo* info = gameInfo();
    if (info && info->isSimulator) SetGameState(GameStateType::TurnEnd);
}

void BasicPlayModule::OnEnterChangePlayer() {
    const Match::GameInfo* info = gameInfo();
    if (!info || !info->isSimulator) {
        SinglePlayModule::OnEnterChangePlayer();
        return;
    }
    const Match::Team* attack = attackTeam();
    const Match::Team* defense = defenseTeam();
    // Records the at-bat for the current batter and pitcher before Ready2Hit simulates the next
    // turn.
    Match::GameRecorder::OnEnterAtBat(attack ? attack->curBatter() : nullptr, defense ? defense->pitcher() : nullptr);
    SetGameState(GameStateType::Ready2Hit);
}

} // namespace Vark::Orv3::GamePlay::BasicMode
