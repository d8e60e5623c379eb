/*
 * Turns animation events, ball reports and fielding reports into match results: counts, outs, turn
 * results, hub events, sounds and camera directions. OnHitBall launches the batted ball and moves
 * the match to Hit, while OnThrowEnd settles a pitch by its hit result. Ball impacts, fielding
 * reports and strikeouts can lead to OnJudgeRunnerOut, which counts outs and makes the out or safe
 * call. Shared state sits in the GameManager and its GameInfo, looked up again on each call, and
 * handlers that need them return early when they are null. The turn result has to be stored in
 * GameInfo before code that reads it back from there.
 */
#include "match/acts/ActState.h"

#include "app/GameSetting.h"
#include "app/Log.h"
#include "ball/BallManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/acts/GameAct.h"
#include "match/game/GameForceSystem.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/types/DEFENSE_EVENT_TYPE.h"
#include "mechanism/types/OFFENSE_EVENT_TYPE.h"
#include "model/UserPlayPattern.h"
#include "net/MatchProtocol.h"
#include "presentation/GameCamera.h"
#include "presentation/GameDirection.h"
#include "presentation/GameSound.h"
#include "presentation/Judge.h"
#include "presentation/JudgeManager.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AISituationTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

constexpr const char* kTag = "ActState";

using Vark::Mechanism::AI_REPORT;
using Vark::Mechanism::AIFunc;
using Vark::Mechanism::DEFENSE_EVENT_TYPE;
using Vark::Mechanism::OFFENSE_EVENT_TYPE;
using MInstance = Vark::Mechanism::Instance;

// The pointer is borrowed from the manager's gameInfo and is null when there is no manager, so
// callers test it before use.
GameInfo* Info() { return ActState::gameMgr() ? ActState::gameMgr()->gameInfo.get() : nullptr; }

void Sound(EffectSoundType type) {
    if (GameManager* gm = ActState::gameMgr(); gm && gm->gameSound) gm->gameSound->PlaySound(type);
}

void Commentary(CommentarySituation situation) {
    if (GameManager* gm = ActState::gameMgr(); gm && gm->gameSound) gm->gameSound->PlayCommentary(situation);
}

void StopCheer(float fade) {
    if (GameManager* gm = ActState::gameMgr(); gm && gm->gameSound) gm->gameSound->StopCheer(fade);
}

Judge* HomeUmpire() {
    GameManager* gm = ActState::gameMgr();
    return gm && gm->judgeMgr ? gm->judgeMgr->GetJudge(E_PLAYER_POSITION::ePP_JUDGE_H) : nullptr;
}

void Direction(IngameDirectionType type, E_PLAYER_POSITION role = E_PLAYER_POSITION::TOTAL) {
    if (GameManager* gm = ActState::gameMgr(); gm && gm->gameDirection) gm->gameDirection->PlayDirection(type, false, role);
}

void TurnResultCallback(TurnResult result, Player* player) {
    if (GameManager* gm = ActState::gameMgr(); gm && gm->gameInterface) gm->gameInterface->OnTurnResult(result, player);
}

void ScoreBoardCallback() {
    if (GameManager* gm = ActState::gameMgr(); gm && gm->gameInterface) gm->gameInterface->OnRefreshScoreBoard();
}

bool CatcherArm() {
    GameManager* gm = ActState::gameMgr();
    GameCamera* camera = gm ? gm->gameCamera() : nullptr;
    return camera && camera->isActiveCatcherArm;
}

void CatcherCatchEnd() { MInstance::SetParameterBool(E_PLAYER_POSITION::ePP_C, "bCatcherCatchEnd", true); }

// Asks the player manager first and falls back to the teams, but only for the batter and the
// pitcher; a runner or fielder the manager doesn't know gives null. The raw pointer doesn't keep
// the player alive, so it suits use within one call.
Player* PlayerAt(E_PLAYER_POSITION role) {
    GameManager* gm = ActState::gameMgr();
    if (!gm) return nullptr;
    if (gm->playerMgr)
        if (Player* player = gm->playerMgr->GetPlayer(role)) return player;
    if (role == E_PLAYER_POSITION::ePP_BATTER && gm->attackTeam()) return gm->attackTeam()->curBatter().get();
    if (role == E_PLAYER_POSITION::ePP_P && gm->defenseTeam()) return gm->defenseTeam()->pitcher().get();
    return nullptr;
}

bool IsLeft(const Player* player) { return player && player->isLeftHand; }

bool IsPickOff() {
    GameManager* gm = ActState::gameMgr();
    return gm && gm->GetGameState() == GameStateType::Hold;
}

bool IsStealScene() { return MInstance::OFFENSE_MANAGER && MInstance::OFFENSE_MANAGER->isStealScene; }

// Relaunches the stored batted ball; false when the ball is missing.
bool LaunchHitBall(GameManager& gm, const GameInfo& info) {
    BallManager* ball = gm.ballMgr;
    if (!ball) return false;
    // OnHitBall and OnHitRewindStart both launch from this stored HitInfo, so a rewind starts the
    // ball with the same position, angles, force and slice as the hit, provided nothing rewrites
    // hitInfo in between.
    const HitInfo& hit = info.hitInfo;
    ball->OnHit(hit.hitPos);
    ball->MakeHitBall(hit.hitPos, hit.LHValue, hit.LRValue, hit.hitForce, hit.hitSlice, hit.sliceAngle, hit.slicePoint);
    return true;
}

} // namespace

GameManager* ActState::gameMgr() { return Instance::gameMgr; }

// ---- animation events ----

void ActState::OnPitchingStart() {
    if (Judge* umpire = HomeUmpire(); umpire && umpire->animator) umpire->animator->SetBool("bThrow", true);
}

void ActState::OnPitching() {
    GameManager* gm = gameMgr();
    // Only ThrowStart may advance to Throw. An event that arrives late or twice, say when the
    // match is already in Hit, therefore can't pull the state back.
    if (gm && gm->GetGameState() == GameStateType::ThrowStart) gm->SetGameState(GameStateType::Throw, true);
}

void ActState::OnPitchingEnd() { HubEvent::Offense(OFFENSE_EVENT_TYPE::Pitching_End); }
void ActState::OnCatcherCatch() { HubEvent::Defense(DEFENSE_EVENT_TYPE::Pitching_Catcher_Catch_Ready); }
void ActState::OnCatcherReturn() { HubEvent::Defense(DEFENSE_EVENT_TYPE::Pitching_Catcher_Return); }
// The extra argument carries the base number, 1 here and 3 in OnCatcherReturn3B; OnCatcherReturn
// sends the same event without one.
void ActState::OnCatcherReturn1B() { HubEvent::Defense(DEFENSE_EVENT_TYPE::Pitching_Catcher_Return, 1); }
void ActState::OnCatcherReturn3B() { HubEvent::Defense(DEFENSE_EVENT_TYPE::Pitching_Catcher_Return, 3); }
void ActState::OnRunToFirstBase() { HubEvent::Offense(OFFENSE_EVENT_TYPE::ChangeBatter2Runner); }

void ActState::OnHitBall() {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    // A pitch that hits the batter is turned away even if isHit() holds, because OnThrowEnd
    // handles that result and no batted ball may be launched for it.
    if (!gm || !info || !info->isHit() || info->isHitByPitch()) return;
    if (!LaunchHitBall(*gm, *info)) return;
    if (info->isFoul() && gm->gameForce) gm->gameForce->End();
    // ballMgr needs no test of its own here: LaunchHitBall returned true, which it does only with
    // a ball manager. The distance comes from the physics of the ball just launched, so this has
    // to stay after the launch.
    if (gm->ballMgr->ballPhysics) info->SetHitDistance(gm->ballMgr->ballPhysics->GetImpactPosition(0).Magnitude());
    HubEvent::Offense(OFFENSE_EVENT_TYPE::Hit);
    if (Judge* umpire = HomeUmpire(); umpire && umpire->animator) umpire->animator->SetTrigger("tHit");
    gm->SetGameState(GameStateType::Hit, true);
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Hit_Pitcher_Reaction);
}

// ---- pitch ----

void ActState::SetErrorChance() {
    GameInfo* info = Info();
    if (!info) return;
    using DefenseConst = AIDefenseConstantsType;
    // The rolls are only stored in GameInfo here; nothing in this method decides whether an error
    // happens.
    info->errorTunnelChance = engine::Random::Range(0.0f, 100.0f);
    info->errorFumbleChance = engine::Random::Range(0.0f, 100.0f);
    info->errorLRDegeree =
        engine::Random::Range(AIDefenseConstTBL::GetData(DefenseConst::ERR_BOUNCE_DIGREE_MAX), AIDefenseConstTBL::GetData(DefenseConst::ERR_BOUNCE_DIGREE_MIN));
    info->errorLHDegeree = static_cast<uint8_t>(engine::Random::Range(5, 30));
    const float power =
        engine::Random::Range(AIDefenseConstTBL::GetData(DefenseConst::ERR_BOUNCE_SPEED_MIN), AIDefenseConstTBL::GetData(DefenseConst::ERR_BOUNCE_SPEED_MAX));
    // The clamp comes before the narrowing to uint8_t, which would otherwise wrap: a power of 300
    // is stored as 255, not as 44.
    info->errorPower = static_cast<uint8_t>(std::clamp(static_cast<int>(power), 0, 255));
}

void ActState::OnHitRewindStart() {
    if (MInstance::OPTION && MInstance::OPTION->GetFlag(Vark::Mechanism::Option::Flag::Disable_HitRewind)) return;
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    // Replays the launch without touching the match state, the hit distance or the foul handling,
    // which OnHitBall has to itself. Both sides then hear of the rewind through their own hub
    // event, and only if the ball could be launched.
    if (!gm || !info || !LaunchHitBall(*gm, *info)) return;
    HubEvent::Defense(DEFENSE_EVENT_TYPE::HitRewind);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::HitRewind);
}

void ActState::OnThrowEnd() {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    if (!gm || !info) return;
    HubEvent::Offense(OFFENSE_EVENT_TYPE::ThrowEnd);
    Player* hitter = PlayerAt(E_PLAYER_POSITION::ePP_BATTER);
    const bool left = IsLeft(hitter);
    switch (info->hitResult()) {
    case HitResult::Strike:
        // With no swing, the batter is told to cancel his hit; a batter who did swing gets no such
        // event. The Ball case follows the same rule.
        if (info->swingType() == batter_swing::none) HubEvent::Offense(OFFENSE_EVENT_TYPE::BatterHitCancel);
        info->IncStrikeCount();
        info->SetTurnResult(TurnResult::Strike);
        TurnResultCallback(TurnResult::Strike, nullptr);
        Commentary(info->isSwing ? CommentarySituation::SwingStrike : CommentarySituation::Strike);
        Sound(EffectSoundType::CatcherCatch);
        // The count has already gone up here, so 1 means the first strike was just called. The
        // Ball case works the other way round: it picks the call from the count before the
        // increment, where 0 stands for the first ball.
        Sound(info->strikeCount == 1 ? EffectSoundType::CallStrike : EffectSoundType::CallStrike2);
        CatcherCatchEnd();
        break;
    case HitResult::Ball: {
        if (info->swingType() == batter_swing::none) HubEvent::Offense(OFFENSE_EVENT_TYPE::BatterHitCancel);
        Commentary(CommentarySituation::Ball);
        Sound(EffectSoundType::CatcherCatch);
        const int before = info->ballCount;
        Sound(before == 0 ? EffectSoundType::CallBall : (before == 1 ? EffectSoundType::CallBall2 : EffectSoundType::CallBall3));
        info->IncBallCount();
        info->SetTurnResult(TurnResult::Ball);
        TurnResultCallback(TurnResult::Ball, nullptr);
        // On a ball the catcher's catch ends here only while the catcher arm camera is active,
        // whereas a strike ends it regardless of the camera.
        if (CatcherArm()) CatcherCatchEnd();
        break;
    }
    case HitResult::HitByPitch:
        if (gm->gameAct) gm->gameAct->steal->OnResetRunner();
        Commentary(CommentarySituation::HitByPitch);
        StopCheer(1.0f);
        Sound(EffectSoundType::HitByPitch);
        Sound(EffectSoundType::CallHitByPitch);
        HubEvent::Offense(OFFENSE_EVENT_TYPE::HitByPitch);
        info->SetTurnResult(TurnResult::HitByPitch);
        TurnResultCallback(TurnResult::HitByPitch, nullptr);
        Direction(left ? IngameDirectionType::HitByPitch_L : IngameDirectionType::HitByPitch_R, E_PLAYER_POSITION::ePP_BATTER);
        GameSetting::PlayVibrate();
        break;
    case HitResult::Balls:
        Sound(EffectSoundType::CatcherCatch);
        if (info->isIBB) {
            if (gm->gameAct) gm->gameAct->steal->OnResetRunner();
            info->SetTurnResult(TurnResult::IntentionalWalk);
            Direction(left ? IngameDirectionType::IntentionalWalk_L : IngameDirectionType::IntentionalWalk_R);
        } else {
            Commentary(CommentarySituation::BaseOnBalls);
            info->SetTurnResult(TurnResult::BaseOnBalls);
            Sound(EffectSoundType::CallBaseOnBalls);
        }
        HubEvent::Offense(OFFENSE_EVENT_TYPE::BaseOnBalls);
        // Reads the result back from GameInfo so that one call serves both kinds of walk; each
        // branch above must have stored its result by now.
        TurnResultCallback(info->turnResult, nullptr);
        Direction(left ? IngameDirectionType::Balls_L : IngameDirectionType::Balls_R);
        break;
    case HitResult::StrikeOut: {
        Commentary(info->isSwing ? CommentarySituation::SwingOut : CommentarySituation::StrikeOut);
        Sound(EffectSoundType::CatcherCatch);
        Sound(EffectSoundType::CallStrikeOut);
        // This counts the out and stores TurnResult::Out, so StrikeOut has to be set after it; in
        // the other order the umpire below would be given a plain Out. The interface hears both
        // results, first Out and then StrikeOut.
        OnJudgeRunnerOut(E_PLAYER_POSITION::ePP_BATTER, true, false);
        info->SetTurnResult(TurnResult::StrikeOut);
        const Team* defense = gm->defenseTeam();
        // The pitcher goes along only when the user's team is in the field; otherwise the
        // interface gets the strikeout with no player.
        TurnResultCallback(TurnResult::StrikeOut,
                           defense && defense->isMyTeam() ? PlayerAt(E_PLAYER_POSITION::ePP_P) : nullptr);
        HubEvent::Offense(OFFENSE_EVENT_TYPE::StrikeOut);
        break;
    }
    default: break;
    }
    // The umpire gets whatever result GameInfo holds now. A hit result with no case above changes
    // nothing, so the umpire and the scoreboard are then refreshed with the earlier result.
    if (Judge* umpire = HomeUmpire()) umpire->SetTurnResult(info->turnResult, true);
    ScoreBoardCallback();
}

void ActState::PlayCheer() {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    // The cheer belongs to a count of exactly two strikes. The isPlayingCheer() test lets this be
    // called repeatedly without starting the cheer over.
    if (!gm || !info || !gm->gameSound || gm->gameSound->isPlayingCheer() || info->strikeCount != 2) return;
    const bool homeFields = gm->defenseTeam() && gm->defenseTeam() == gm->homeTeam.get();
    gm->gameSound->PlayCheer(homeFields ? CheerSoundType::StrikeOut_Home : CheerSoundType::StrikeOut_Away);
}

void ActState::OnDirectionSO() {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    if (!gm || !info || !MInstance::GetActor(E_PLAYER_POSITION::ePP_BATTER) || !MInstance::GetActor(E_PLAYER_POSITION::ePP_P))
        return;
    const bool leftBatter = IsLeft(PlayerAt(E_PLAYER_POSITION::ePP_BATTER));
    const bool leftPitcher = IsLeft(PlayerAt(E_PLAYER_POSITION::ePP_P));
    const Team* attack = gm->attackTeam();
    const Team* defense = gm->defenseTeam();
    if (attack && attack->isMyTeam()) {
        if (info->isSwing)
            Direction(leftBatter ? IngameDirectionType::StrikeOut_L : IngameDirectionType::StrikeOut_R);
        else
            Direction(leftBatter ? IngameDirectionType::Looking_StrikeOut_L : IngameDirectionType::Looking_StrikeOut_R);
        if (CatcherArm()) {
            CatcherCatchEnd();
            int detail = leftBatter ? 102 : 100;
            // The batter's hand picks 102 or 100 first. With no runner alive, a 50 in 100 check
            // can replace either with 101; with a runner alive the check isn't even made, since
            // the && stops before it.
            if (AIFunc::GetRunnerCount(Vark::Mechanism::RunnerCountType::alive) == 0 &&
                MatchUtility::CheckRandomPer100(50.0f))
                detail = 101;
            MInstance::SetParameterInt(E_PLAYER_POSITION::ePP_C, "CatcherCatchDetailType", detail);
        }
    } else if (defense && defense->isMyTeam()) {
        // This relies on the strikeout's own out being counted already, as OnThrowEnd does through
        // OnJudgeRunnerOut: with two out before the pitch, outCount is 3 here and the change of
        // sides direction plays. The catcher's parameters are then left alone.
        if (info->outCount > 2) {
            Direction(leftPitcher ? IngameDirectionType::StrikeOut_Change_L : IngameDirectionType::StrikeOut_Change_R);
        } else {
            Direction(leftPitcher ? IngameDirectionType::StrikeOut_Pitcher_L : IngameDirectionType::StrikeOut_Pitcher_R);
            CatcherCatchEnd();
            MInstance::SetParameterInt(E_PLAYER_POSITION::ePP_C, "CatcherCatchDetailType", leftBatter ? 102 : 100);
        }
    }
    GameSetting::PlayVibrate();
}

void ActState::OnDirectionSteal() {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    if (!gm || !info) return;
    const bool attackIsMine = gm->attackTeam() && gm->attackTeam()->isMyTeam();
    // The runner closest to home decides when several steal at once: with steals of second and
    // third both under way, only the direction for third plays. A steal of home uses the camera on
    // the ball instead of a direction.
    if (info->steal3BtoHB()) {
        if (GameCamera* camera = gm->gameCamera()) {
            engine::Ref<engine::Object> ball = gm->ballMgr ? gm->ballMgr->ballObject : engine::Ref<engine::Object>();
            camera->ActiveCamera(CameraType::Steal_Defense, false, ball);
            camera->SetLookAt(ball);
        }
    } else if (info->steal2Bto3B()) {
        Direction(attackIsMine ? IngameDirectionType::ThrowEnd_Steal3B_Att : IngameDirectionType::ThrowEnd_Steal3B_Def);
    } else if (info->steal1Bto2B()) {
        Direction(attackIsMine ? IngameDirectionType::ThrowEnd_Steal2B_Att : IngameDirectionType::ThrowEnd_Steal2B_Def);
    }
}

void ActState::OnDirectionWildPitch() {
    GameManager* gm = gameMgr();
    if (!gm) return;
    if (GameCamera* camera = gm->gameCamera())
        camera->ActiveCamera(CameraType::Wild_Pitch_Defense, false,
                             gm->ballMgr ? gm->ballMgr->ballObject : engine::Ref<engine::Object>());
}

void ActState::AddPlayPattern() {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    if (!gm || !info || !info->isHit() || !gm->userPlayPattern) return;
    Team* defense = gm->defenseTeam();
    Team* attack = gm->attackTeam();
    if (!defense || !attack) return;
    // The user's side is the defence if that team is his, otherwise the attack is taken. Nothing
    // is recorded unless that side is under control, so the pattern leaves out turns played
    // without it.
    const bool userPitches = defense->isMyTeam();
    const Team* side = userPitches ? defense : attack;
    if (!side->isControl()) return;
    const std::shared_ptr<Player> hitter = attack->curBatter();
    if (!hitter || !gm->gameSituation) return;
    const auto record = gm->gameSituation->FindFromDesc(hitter->cardTID(), info->inningType());
    // Sacrifices are left out of both the hit directions and the hot and cold counts. The record
    // is looked up by the batter's card and the half inning, so it must already exist when this
    // runs.
    if (!record || record->situation == GameSituationType::SF || record->situation == GameSituationType::SAC) return;

    const float lr = info->LRValue();
    // The left bound of the middle zone belongs to it and the right bound doesn't: -15.0 gives 1,
    // 14.9 gives 1 and 15.0 gives 2.
    const size_t direction = lr < -15.0f ? 0 : (lr < 15.0f ? 1 : 2);
    ++gm->userPlayPattern->directionHitBall()[userPitches ? 1 : 0].direction[direction];

    const std::shared_ptr<Player> thrower = defense->pitcher();
    // The hand stored is that of the user's opponent: the batter's when the user pitches, the
    // pitcher's when he bats.
    const bool opponentLeft = userPitches ? IsLeft(hitter.get()) : IsLeft(thrower.get());
    const engine::Vector2 pos = info->pitchPos();
    const int course = MatchUtility::GetPitchCourse(engine::Vector3(pos.x, pos.y, 0.0f));
    const GameSituationType s = record->situation;
    // Only these five situations count as an out for the hot and cold record; any other one that
    // gets this far is added as not out.
    const bool out = s == GameSituationType::SO || s == GameSituationType::GO || s == GameSituationType::AO ||
                     s == GameSituationType::GDP || s == GameSituationType::TP;
    gm->userPlayPattern->AddHotColdCount(userPitches, opponentLeft, static_cast<PitchCourse>(course), 1, out);
}

void ActState::SetTieBreakingRunner() {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    Team* attack = gm ? gm->attackTeam() : nullptr;
    if (!info || !attack) return;
    // Only the tenth inning moves the batting order; later innings go on from the batter whose
    // turn it is. This has to come before curBattingOrder is read, as both runners are worked out
    // from it.
    if (info->inning() == 10) attack->SetBattingOrder(2);
    const int o = attack->curBattingOrder;
    // The runners are the two batters just ahead of the current one in an order of nine counted
    // from 0, the earlier on second base. Order 2 gives a = 0 and b = 1; order 1 gives a = -1,
    // which becomes 8, and b = 9, which wraps to 0; order 0 gives 7 and 8.
    int a = o - 2;
    if (a < 0) a = o + 7;
    int b = a + 1;
    if (b >= 9) b = 0;
    // The bases are cleared before the new runners are created, or this event would reach them as
    // well. It is also sent when the player manager turns out to be missing, in which case no
    // runner is placed.
    HubEvent::Offense(OFFENSE_EVENT_TYPE::ClearRunner);
    if (!gm->playerMgr) {
        engine::Log::ErrorOnce("[ACT] SetTieBreakingRunner: the game manager has no player manager");
        return;
    }
    if (const auto second = attack->FindBatterByIndex(a)) gm->playerMgr->CreateRunner(E_PLAYER_POSITION::ePP_RUNNER_2B, second->cardTID());
    if (const auto first = attack->FindBatterByIndex(b)) gm->playerMgr->CreateRunner(E_PLAYER_POSITION::ePP_RUNNER_1B, first->cardTID());
}

// ---- reports ----

void ActState::OnBallReport(ObjectReportType report) {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    // Reports count only while the ball is a batted one; those of a pitched or thrown ball end
    // here.
    if (!gm || !info || !gm->ballMgr || gm->ballMgr->ballType != BallType::HitBall) return;
    BallManager& ball = *gm->ballMgr;
    switch (report) {
    case ObjectReportType::BallDead:
        if (info->hitResult() == HitResult::Homerun) {
            gm->SetGameState(GameStateType::HomeRun, true);
        } else if (info->hitResult() == HitResult::GroundDouble) {
            info->SetTurnResult(TurnResult::GroundRuleDouble);
            TurnResultCallback(TurnResult::GroundRuleDouble, nullptr);
            HubEvent::Offense(OFFENSE_EVENT_TYPE::GroundDouble);
        }
        ball.DestroyBall();
        // The ball has just been destroyed, so the camera's target is emptied to keep it from
        // following an object that is gone.
        if (GameCamera* camera = gm->gameCamera()) camera->SetTarget({});
        break;
    case ObjectReportType::BallEnd:
        if (info->hitResult() == HitResult::GroundDouble) HubEvent::Offense(OFFENSE_EVENT_TYPE::GroundDouble);
        break;
    case ObjectReportType::BallImpact:
        if (info->hitResult() == HitResult::BuntOut) {
            // A bunt out is settled when the ball lands, without waiting for a fielder's report;
            // OnJudgeReport handles the plays of fielders.
            OnJudgeRunnerOut(E_PLAYER_POSITION::ePP_BATTER, true, false);
        } else if (info->hitResult() == HitResult::GroundBall) {
            engine::Vector3 point;
            int index = -1;
            if (ball.ballPhysics && ball.ballPhysics->IsCollision(point, index) && index == 0) {
                Sound(EffectSoundType::FenceHit);
            } else {
                const float lr = info->LRValue();
                // The fair call is kept for balls close to the lines and well away from the
                // origin: an angle of 43 at a distance of 35 is called, while the same angle at
                // 20, or an angle of 30 at any distance, stays silent.
                if ((lr < -40.0f || lr > 40.0f) && ball.GetBallPos().Magnitude() > 30.0f) Sound(EffectSoundType::CallFair);
            }
        }
        break;
    default: break;
    }
}

void ActState::OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION role, int targetBase) {
    // The role is turned into a player here, and the other overload finds the runner again through
    // that player's actorPosition(). A role with no player ends there without effect.
    Player* player = PlayerAt(role);
    OnJudgeReport(report, player, targetBase);
}

void ActState::OnJudgeReport(AI_REPORT report, Player* player, int targetBase) {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    if (!gm || !info || !player) return;
    Vark::Mechanism::RunnerAI* runner = MInstance::GetRunner(player->actorPosition());
    const HitResult result = info->hitResult();
    // Once three are out or the game is over, reports change nothing more, so a late play can't
    // add a fourth out.
    if (info->IsGameEnd() || info->outCount > 2) return;
    // The turn is recorded as it ends: a fielder's play coming after puts nobody out nor safe.
    if (report != AI_REPORT::eAR_ATTACKER_BASE_REACH && gm->GetGameState() == GameStateType::TurnEnd) return;
    // On a foul ball only a caught fly or a bunt out can still retire anyone; other reports on it
    // are dropped.
    if (info->isFoul() && result != HitResult::FlyOut && result != HitResult::BuntOut) return;
    if (result == HitResult::GroundDouble || result == HitResult::Homerun) return;
    const int code = static_cast<int>(report);
    if (code < 1 || code > 5) return;

    const Team* defense = gm->defenseTeam();
    const bool defenseHere = defense && (defense->isControl() || defense->isAI());
    MatchProtocol* protocol = gm->matchProtocol();
    switch (report) {
    case AI_REPORT::eAR_FLY_CATCH: OnJudgeRunnerOut(E_PLAYER_POSITION::ePP_BATTER, true, true); break;
    case AI_REPORT::eAR_ATTACKER_BASE_REACH: {
        if (!defenseHere) break;
        // In a network game the reach is only sent out, and the check for a winning run below is
        // left to local games.
        if (gm->isNetworkGame()) {
            if (protocol) protocol->OnSend_N_MATCH_ATTACKER_BASE_REACH(player->actorPosition());
            break;
        }
        const int runs = AIFunc::GetRunnerCount(Vark::Mechanism::RunnerCountType::score);
        // Ends the game early when the home side goes ahead in the bottom of the ninth or later.
        // Runners who have scored are added to homeScore: with away 4 and home 3, two runs give 4
        // < 5 and the state moves to Score, while one run gives 4 < 4 and play goes on.
        if (info->inning() >= 9 && info->inningType() == InningType::Bottom &&
            info->awayScore() < info->homeScore() + runs) {
            Vark::Mechanism::RunnerAI* batterRunner = MInstance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
            // The Score state cuts the play short, so a batter who has no base yet is put on first
            // before it is entered.
            if (batterRunner && batterRunner->currentBase() == MBaseType::None) batterRunner->SetCurrentBase(MBaseType::Base1);
            gm->SetGameState(GameStateType::Score, true);
        }
        break;
    }
    case AI_REPORT::eAR_DEFENDER_BASE_TAG: {
        if (!runner) break;
        if (defense && !defense->isControl() && !defense->isAI()) break;
        if (runner->isOut()) {
            // A runner who is already out isn't judged twice. The message still goes out, with
            // ePP_RUNNER_TOTAL in place of a runner and false for the out.
            if (protocol)
                protocol->OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION::ePP_RUNNER_TOTAL, E_PLAYER_POSITION::ePP_NONE, false);
            break;
        }
        // Reaching the base before the tag makes the runner safe; the same test decides the force
        // play below. OnJudgeRunnerOut gets the verdict first, then the protocol sends the same
        // value.
        const bool out = !runner->isBaseReach();
        OnJudgeRunnerOut(runner->playerRole(), out, false);
        if (protocol) protocol->OnSend_N_MATCH_DEFENDER_BASE_TAG(player->actorPosition(), E_PLAYER_POSITION::ePP_NONE, out);
        break;
    }
    case AI_REPORT::eAR_DEFENDER_BASE_CATCH:
    case AI_REPORT::eAR_DEFENDER_BASE_REACH: {
        Vark::Mechanism::RunnerAI* lead = AIFunc::GetBaseAheadRunner(static_cast<MBaseType>(targetBase), true);
        if (!defenseHere) break;
        // A catch or arrival at the base retires only a runner in the base catch out state. With
        // no such runner, or one already out, the reply names ePP_RUNNER_TOTAL and nobody is
        // judged.
        if (!lead || lead->isOut() || !lead->isBaseCatchOutState()) {
            if (protocol)
                protocol->OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION::ePP_RUNNER_TOTAL, E_PLAYER_POSITION::ePP_NONE,
                                                             false);
            break;
        }
        const bool out = !lead->isBaseReach();
        const E_PLAYER_POSITION role = lead->playerRole();
        OnJudgeRunnerOut(role, out, false);
        if (protocol) protocol->OnSend_N_MATCH_DEFENDER_BASE_REACH(role, E_PLAYER_POSITION::ePP_NONE, out);
        break;
    }
    default: break;
    }
}

void ActState::OnJudgeRunnerOut(E_PLAYER_POSITION role, bool isOut, bool isFlyOut) {
    GameManager* gm = gameMgr();
    GameInfo* info = Info();
    Player* player = PlayerAt(role);
    Vark::Mechanism::RunnerAI* runner = MInstance::GetRunner(role);
    // The player and his runner must both exist; if either is missing, no out is counted and no
    // call is made.
    if (!gm || !info || !player || !runner) return;
    const bool headingHome = runner->targetBase() == MBaseType::BaseH;
    const int roleNumber = static_cast<int>(role);
    if (isOut) {
        HubEvent::Offense(isFlyOut ? OFFENSE_EVENT_TYPE::OnFlyOut : OFFENSE_EVENT_TYPE::OnBaseOut, roleNumber);
        runner->SetOut(true);
        StopCheer(1.0f);
        // The out is counted before the scoreboard is refreshed, so that the board shows the new
        // number.
        info->IncOutCount();
        ScoreBoardCallback();
        info->SetTurnResult(TurnResult::Out);
        TurnResultCallback(TurnResult::Out, nullptr);
        Sound(headingHome ? EffectSoundType::CallHomeOut : EffectSoundType::CallOut);
        const int dead = AIFunc::GetRunnerCount(Vark::Mechanism::RunnerCountType::dead);
        // The dead runners are counted after SetOut so that this one can be among them. The double
        // play line belongs to exactly two; a third out in the same play skips it and, unless it
        // is a pickoff, gets the ordinary throw result line.
        if (dead == 2) {
            Commentary(CommentarySituation::DoublePlay);
            Vark::Log::Warning(kTag, "DoublePlay : inning {0} {1}, out {2}", info->inning(), info->inningType(),
                               info->outCount);
        } else if (dead == 1 && IsStealScene()) {
            Commentary(CommentarySituation::StealFail);
        } else if (!IsPickOff()) {
            Commentary(isFlyOut && info->isFoul() ? CommentarySituation::FoulFlyOut
                                                  : CommentarySituation::DefenderThrowResult);
        } else {
            Commentary(CommentarySituation::HoldJudge);
        }
    } else {
        HubEvent::Offense(OFFENSE_EVENT_TYPE::OnBaseSafe, roleNumber);
        info->SetTurnResult(TurnResult::Safe);
        // A safe call is commented on only while nobody has been put out in the play, and then
        // only for a steal or a pickoff. In a steal scene the runner must be the one stealing, so
        // a safe runner who merely held his base gets no line.
        if (AIFunc::GetRunnerCount(Vark::Mechanism::RunnerCountType::dead) == 0) {
            if (IsStealScene()) {
                const bool stealing = (role == E_PLAYER_POSITION::ePP_RUNNER_3B && info->steal3BtoHB()) ||
                                      (role == E_PLAYER_POSITION::ePP_RUNNER_2B && info->steal2Bto3B()) ||
                                      (role == E_PLAYER_POSITION::ePP_RUNNER_1B && info->steal1Bto2B());
                if (stealing) Commentary(CommentarySituation::StealSuccess);
            } else if (IsPickOff()) {
                Commentary(CommentarySituation::HoldJudge);
            }
        }
        TurnResultCallback(TurnResult::Safe, player);
        Sound(headingHome ? EffectSoundType::CallHomeSafe : EffectSoundType::CallSafe);
    }
    if (gm->judgeMgr) {
        // The clamp keeps the target base within 0 to 4 before the cast to BaseType, so a runner
        // with a value outside that range still gives the judges one inside it.
        const int target = std::clamp(static_cast<int>(runner->targetBase()), 0, 4);
        gm->judgeMgr->JudgeRunnerOut(isOut, static_cast<BaseType>(target));
    }
}

bool ActState::IsEqualSituation(int situationID, int scoreType, int scoreUnit) {
    const GameInfo* info = Info();
    const AISituationData* row = AISituationTBL::GetData(situationID);
    if (!info || !row) return false;
    // Both ends of the score range belong to it: with a minimum of 1 and a maximum of 3, a
    // scoreUnit of 3 fits and 4 doesn't. The range has no wildcard, unlike the fields below.
    if (scoreUnit < row->scoreUnitMin || scoreUnit > row->scoreUnitMax) return false;
    // A field of -1 in the table matches every value. A row with outCount 2 and -1 in the other
    // four fields thus fits any count and any runners, as long as two are out and the score range
    // holds.
    auto any = [](int field, int value) { return field == -1 || field == value; };
    return any(row->runnerState, static_cast<int>(AIFunc::GetBaseRunnerState())) && any(row->outCount, info->outCount) &&
           any(row->strikeCount, info->strikeCount) && any(row->ballCount, info->ballCount) &&
           any(row->scoreType, scoreType);
}

} // namespace Match
