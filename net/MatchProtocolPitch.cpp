// The messages of one pitch of a network match: admission, shift, the two prepare notices, the
// start of the pitch, bunt, swing with the fielders' catch plan, hit, throw end and the count.
#include "app/Log.h"
#include "ball/BallManager.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/acts/GameAct.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "net/MatchBodyCheck.h"
#include "net/MatchProtocol.h"
#include "tables/DHitCatchMotionInfoTBL.h"

#include <array>

namespace Match {

using BodyCheck::Defined;
using BodyCheck::Finite;
using Vark::Mechanism::DEFENSE_EVENT_TYPE;
using Vark::Mechanism::OFFENSE_EVENT_TYPE;

namespace {

// Carries one pitch between the two clients: senders describe what the local player did, handlers
// replay the other side's action on this client. Each sender returns quietly unless this client
// controls the side concerned, defence for shift, pitch and count, attack for steals, bunt, swing
// and result. Handlers check ranges before they touch the match, then write to gameInfo and the
// acts, and several finish by setting the next game state. The field order in a sender or handler
// is the wire format. FollowHalfInning is shared by the two messages that name a half inning.
constexpr const char* kTag = "[PROTOCOL]";

// The fielders' catch plan that travels with a swing.
struct CatchPlan {
    // The fields stand in the order in which they travel. The zero defaults are what
    // OnSend_N_MATCH_SWING writes when no catch has been decided.
    uint8_t hitBallCatchType = 0;
    // Recv_E_MATCH_SWING accepts 1 to 9 in a plan, so the default 0 cannot pass for a chosen
    // fielder.
    uint8_t role = 0;
    uint8_t catchType = 0;
    uint8_t catchSpeedType = 0;
    uint8_t dir = 0;
    uint8_t moveType = 0;
    bool isFly = false;
    bool isFencePlay = false;
    float x = 0.0f;
    float z = 0.0f;
    float height = 0.0f;
    float time = 0.0f;
    float angle = 0.0f;
    float ballSpeed = 0.0f;
    float averageSpeed = 0.0f;
    float remainTime = 0.0f;
    int32_t motionParameter = 0;
};

// Null while no defence manager exists; the callers test the result before using it.
Vark::Mechanism::DefenseManager* Defense() { return Vark::Mechanism::Instance::DEFENSE_MANAGER.get(); }

} // namespace

// ---- senders ----

void MatchProtocol::OnSend_N_MATCH_SWITCH_DEFFORM() {
    if (!isDefenseControl() || !gameMgr->gameAct || !gameMgr->gameAct->shift) return;
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(gameMgr->gameAct->shift->shiftFormTID));
    Send(10067, "N_MATCH_SWITCH_DEFFORM", pw);
}

// Sends the pitch the defending player has prepared. It is read from gameInfo, apart from the base
// to hold, which the hold act may supply.
void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() {
    if (!isDefenseControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    // The hold act, when there is one, has the latest choice of base; gameInfo's value is only the
    // fallback.
    const BaseType holdBase =
        gameMgr->gameAct && gameMgr->gameAct->hold ? gameMgr->gameAct->hold->holdBase : info.holdBase;
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(info.pitchTID()));
    pw.Serialize(info.ballReachTime());
    pw.Serialize(info.ballMovement());
    // Two places filled with zero to keep the layout. Recv_E_MATCH_THROW likewise reads and drops
    // two floats between movement and aim.
    pw.Serialize(0.0f);
    pw.Serialize(0.0f);
    pw.Serialize(info.pitchPos().x);
    pw.Serialize(info.pitchPos().y);
    pw.Serialize(static_cast<uint8_t>(info.carelessPitch()));
    pw.Serialize(static_cast<uint8_t>(info.pitchRelease()));
    pw.Serialize(static_cast<uint8_t>(holdBase));
    // Sends whether the result is already Balls before the pitch is thrown; Recv_E_MATCH_THROW
    // turns its flag of this kind back into that result.
    pw.Serialize(info.hitResult() == HitResult::Balls);
    Send(10039, "N_MATCH_PREPARE2THROW_PITCHER_COMPLETE", pw);
}

// Sends the batting side's steal orders with their delays and the chosen swing zone.
void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() {
    GameAct::Steal* steal = gameMgr && gameMgr->gameAct ? gameMgr->gameAct->steal.get() : nullptr;
    // Runs ahead of the control check, so the steal act is verified even on a client that sends
    // nothing, and ahead of the reads below, which need the verified orders.
    if (steal) steal->OnVerifyStealState();
    if (!isAttackControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    // The steal orders as verified, not the live state: the pitch's start sets that from them.
    const std::array<bool, 3> orders{steal && steal->isSteal1Bto2B, steal && steal->isSteal2Bto3B,
                                     steal && steal->isSteal3BtoHB};
    const std::array<float, 3> delays{steal ? steal->delayTime1Bto2B : 0.0f, steal ? steal->delayTime2Bto3B : 0.0f,
                                      steal ? steal->delayTime3BtoHB : 0.0f};
    Net::PacketWriter pw;
    // A delay counts only with its order: orders yes, no, yes with delays 0.4, 0.2, 0.6 go as 0.4,
    // 0, 0.6. All three delays come before the three flags, the same grouping that
    // Recv_E_MATCH_THROW reads.
    for (size_t i = 0; i < 3; ++i) pw.Serialize(orders[i] ? delays[i] : 0.0f);
    for (bool order : orders) pw.Serialize(order);
    pw.Serialize(static_cast<uint8_t>(info.swingzoneArea));
    Vark::Log::Error(kTag, "[OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE] - SwingzoneArea({0})", info.swingzoneArea);
    Send(10038, "N_MATCH_PREPARE2THROW_BATTER_COMPLETE", pw);
}

// Sends the current bunt state, so it serves for both taking up and giving up the bunt stance; the
// receiver picks press or release from the first field.
void MatchProtocol::OnSend_N_MATCH_BUNT() {
    if (!isAttackControl() || !gameMgr->gameInfo) return;
    Net::PacketWriter pw;
    pw.Serialize(gameMgr->gameInfo->isBuntReady());
    pw.Serialize(static_cast<uint8_t>(gameMgr->gameInfo->buntType));
    Send(10043, "N_MATCH_BUNT", pw);
}

// Sends the finished swing as gameInfo holds it, followed by the catch that this client's fielders
// have settled on. The other client then takes over this catch instead of working out its own,
// which keeps both fields alike.
void MatchProtocol::OnSend_N_MATCH_SWING() {
    if (!isAttackControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    // Without a batting act the indicator goes as a default vector, so its two floats are still
    // written.
    const engine::Vector2 indicator =
        gameMgr->gameAct && gameMgr->gameAct->batting ? gameMgr->gameAct->batting->hitIndicatorPos : engine::Vector2();
    Net::PacketWriter pw;
    pw.Serialize(info.hitPos().x);
    pw.Serialize(info.hitPos().y);
    pw.Serialize(info.hitPos().z);
    pw.Serialize(info.LHValue());
    pw.Serialize(info.LRValue());
    pw.Serialize(info.hitForce());
    pw.Serialize(indicator.x);
    pw.Serialize(indicator.y);
    // The cast keeps the low byte, so a swing type of -1 goes as 255; the receiver reads it back
    // through int8_t as -1.
    pw.Serialize(static_cast<uint8_t>(info.swingType()));
    pw.Serialize(static_cast<uint8_t>(info.strikezoneType()));
    pw.Serialize(info.hitSlice());
    pw.Serialize(info.sliceAngle());
    pw.Serialize(info.slicePoint());
    pw.Serialize(static_cast<uint8_t>(info.hitResult()));
    pw.Serialize(info.isFoul());

    CatchPlan plan;
    bool hasPlan = false;
    Vark::Mechanism::DefenseManager* defense = Defense();
    Vark::Mechanism::DHitCatchManager* catcher = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
    // A plan is taken only once the catch manager has finished its setup and has a catch to show;
    // otherwise the defaults stay in place.
    if (catcher && catcher->SetupDone && catcher->GetCatchInfo()) {
        const Vark::Mechanism::DHitCatchInfo& decided = *catcher->GetCatchInfo();
        hasPlan = true;
        if (Vark::Mechanism::InfoContainer* state = Vark::Mechanism::Instance::INFO_CONTAINER.get())
            plan.hitBallCatchType = static_cast<uint8_t>(state->hitBallCatchType);
        plan.role = static_cast<uint8_t>(catcher->CatchPlayerRole());
        plan.catchType = static_cast<uint8_t>(decided.Type);
        plan.catchSpeedType = static_cast<uint8_t>(decided.CatchSpeedType);
        plan.dir = static_cast<uint8_t>(decided.Dir);
        plan.moveType = static_cast<uint8_t>(decided.MoveType);
        plan.isFly = decided.IsFly;
        plan.isFencePlay = decided.IsFencePlay;
        plan.x = decided.Position.x;
        plan.z = decided.Position.z;
        plan.height = decided.Height;
        plan.time = decided.Time;
        plan.angle = decided.CatchAngle;
        plan.ballSpeed = decided.BallSpeed;
        plan.averageSpeed = decided.AverageSpeedOfPlayer;
        plan.remainTime = decided.RemainTimeWithBestSpeed;
        // A catch can be decided without a motion entry, in which case 0 is sent.
        plan.motionParameter = decided.MotionInfo ? decided.MotionInfo->ParameterValue : 0;
    }
    // The plan's fields follow whatever the flag says, so the body keeps one layout.
    // Recv_E_MATCH_SWING reads past the flag only when it is 1.
    pw.Serialize(static_cast<uint8_t>(hasPlan ? 1 : 0));
    pw.Serialize(plan.hitBallCatchType);
    pw.Serialize(plan.role);
    pw.Serialize(plan.catchType);
    pw.Serialize(plan.catchSpeedType);
    pw.Serialize(plan.dir);
    pw.Serialize(plan.moveType);
    pw.Serialize(plan.isFly);
    pw.Serialize(plan.isFencePlay);
    pw.Serialize(plan.x);
    pw.Serialize(plan.z);
    pw.Serialize(plan.height);
    pw.Serialize(plan.time);
    pw.Serialize(plan.angle);
    pw.Serialize(plan.ballSpeed);
    pw.Serialize(plan.averageSpeed);
    pw.Serialize(plan.remainTime);
    pw.Serialize(plan.motionParameter);
    Send(10045, "N_MATCH_SWING", pw);
}

// Sends the result alone; the details of the hit went with the swing.
void MatchProtocol::OnSend_N_MATCH_HIT() {
    if (!isAttackControl() || !gameMgr->gameInfo) return;
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(gameMgr->gameInfo->hitResult()));
    Send(10047, "N_MATCH_HIT", pw);
}

// Sends the result of the pitch and the wild pitch data, which is written even when the pitch was
// not wild. Only x and y of the start position travel; the receiver sets z to 0.
void MatchProtocol::OnSend_N_MATCH_THROWEND() {
    if (!isAttackControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    const engine::Vector3 pos = info.wildPitchStartPos();
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(info.hitResult()));
    pw.Serialize(info.isWildPitch());
    pw.Serialize(pos.x);
    pw.Serialize(pos.y);
    pw.Serialize(info.wildPitchLHDegeree());
    pw.Serialize(info.wildPitchLRDegeree());
    pw.Serialize(info.wildPitchPower());
    Send(10049, "N_MATCH_THROWEND", pw);
}

// Sends the count after a pitch with the stamina the pitcher has used so far. Outs are not part of
// it, unlike in the E_MATCH_BALL_COUNT that comes in.
void MatchProtocol::OnSend_N_MATCH_BALL_COUNT(bool decreaseStamina) {
    if (!isDefenseControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    const auto pitcher = gameMgr->defenseTeam()->pitcher();
    const float used = pitcher ? pitcher->useStaminaTotal : 0.0f;
    Net::PacketWriter pw;
    pw.Serialize(decreaseStamina);
    pw.Serialize(static_cast<uint8_t>(info.strikeCount));
    pw.Serialize(static_cast<uint8_t>(info.ballCount));
    // In hundredths, like the stamina in the turn report: 3.25 used goes as 325.
    pw.Serialize(static_cast<int16_t>(used * 100.0f));
    Send(10035, "N_MATCH_BALL_COUNT", pw);
}

// ---- handlers ----

void MatchProtocol::FollowHalfInning(InningType type) {
    // The callers have checked gameMgr and gameInfo before coming here.
    GameInfo& info = *gameMgr->gameInfo;
    // Messages repeat the half inning they belong to, so the same half must leave the field as it
    // is; only a real switch rebuilds it.
    if (type == info.inningType()) return;
    info.ChangeInning();
    gameMgr->ChangeInning(type, false, true);
    // The old fielders' and runners' state is cleared before the new pitcher and defenders are
    // created, and Setup follows once they exist. Setting up earlier would work on the wrong
    // players.
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Clear);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::ClearRunner);
    if (gameMgr->playerMgr) {
        gameMgr->playerMgr->CreatePitcher();
        gameMgr->playerMgr->CreateDefender();
    }
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Setup);
}

// Brings this client to the start of an at-bat: half and inning, batting order, runners and the
// batter's record, then the admission state. The whole body is read and checked first, so a
// refused message changes nothing.
void MatchProtocol::Recv_E_MATCH_BATTER_ADMISSION(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_BATTER_ADMISSION";
    const uint8_t order = reader.ReadByte();
    std::array<int, 5> counts{};
    // Going through uint16_t keeps large counts positive: the bytes of 40000 would otherwise come
    // out as -25536.
    for (int& count : counts) count = static_cast<uint16_t>(reader.ReadInt16());
    std::array<int32_t, 3> runners{};
    for (int32_t& runner : runners) runner = reader.ReadInt32();
    const uint8_t inning = reader.ReadByte();
    const uint8_t inningType = reader.ReadByte();
    // The order counts from 0, so 8 is the ninth batter.
    if (order > 8) return Refuse(kName, "batting order out of range");
    if (!BodyCheck::Inning(inning) || inningType > 1) return Refuse(kName, "inning out of range");
    if (!gameMgr || !gameMgr->gameInfo || !gameMgr->attackTeam()) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);

    // The inning-change state is closed properly before the next half is set up and the admission
    // state replaces it.
    if (gameMgr->GetGameState() == GameStateType::ChangeInning)
        gameMgr->SetGameState(GameStateType::ChangeInningEnd, true);
    FollowHalfInning(static_cast<InningType>(inningType));
    gameMgr->gameInfo->SetInning(inning);
    // Fetched only after FollowHalfInning, since switching the half can change which team is
    // attacking.
    Team& attack = *gameMgr->attackTeam();
    attack.SetBattingOrder(order);
    // The runner in the batter's place is removed before the three bases are matched to the
    // server's runners.
    Vark::Mechanism::Instance::DestroyRunner(E_PLAYER_POSITION::ePP_BATTER);
    GameAct::Change::SynchRunner(runners[0], runners[1], runners[2]);
    // curBatter is asked after SetBattingOrder, so the counts go to the batter just announced.
    // Without a recorder they are dropped and the admission still goes ahead.
    if (auto batter = attack.curBatter(); batter && batter->recorder) {
        // Listed in the order of the counts in the message: counts[0] is Bat, counts[4] is
        // Homerun.
        constexpr std::array<BatterRecord::Type, 5> kTypes{BatterRecord::Type::Bat, BatterRecord::Type::Hit1,
                                                          BatterRecord::Type::Hit2, BatterRecord::Type::Hit3,
                                                          BatterRecord::Type::Homerun};
        for (size_t i = 0; i < kTypes.size(); ++i) batter->recorder->SetRecord(kTypes[i], counts[i]);
    }
    gameMgr->SetGameState(GameStateType::BatterAdmission, true);
}

// Corrects inning and runners only; batting order, records and game state stay as they are, so it
// can arrive without starting a new at-bat.
void MatchProtocol::Recv_E_MATCH_RUNNER_INFO(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_RUNNER_INFO";
    std::array<int32_t, 3> runners{};
    for (int32_t& runner : runners) runner = reader.ReadInt32();
    const uint8_t inning = reader.ReadByte();
    const uint8_t inningType = reader.ReadByte();
    if (!BodyCheck::Inning(inning) || inningType > 1) return Refuse(kName, "inning out of range");
    if (!gameMgr || !gameMgr->gameInfo) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    FollowHalfInning(static_cast<InningType>(inningType));
    gameMgr->gameInfo->SetInning(inning);
    GameAct::Change::SynchRunner(runners[0], runners[1], runners[2]);
}

// Opens the next pitch; the body is not read.
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW(Net::PacketRead&) {
    if (!gameMgr) return;
    Vark::Log::Output(kTag, "Recv - E_MATCH_PREPARE2THROW");
    LogSync();
    // The next pitch of an at-bat comes without a turn end: the last pitch's result goes first.
    if (gameMgr->gameInfo) gameMgr->gameInfo->ResetResult();
    gameMgr->SetGameState(GameStateType::Ready2Hit, true);
}

void MatchProtocol::Recv_E_MATCH_SWITCH_DEFFORM(Net::PacketRead& reader) {
    const int32_t formTID = reader.ReadInt32();
    // Only negative ids are refused here; 0 passes on to the shift act.
    if (formTID < 0) return Refuse("E_MATCH_SWITCH_DEFFORM", "formation out of range");
    if (!gameMgr || !gameMgr->gameAct || !gameMgr->gameAct->shift) return;
    Vark::Log::Output(kTag, "Recv - E_MATCH_SWITCH_DEFFORM");
    GameAct::Shift& shift = *gameMgr->gameAct->shift;
    // The old shift is dropped before the new id is set, and OnDefenseFormation needs that id. The
    // Ready2Hit event follows, when the formation is in place.
    shift.Reset();
    shift.SetShiftFormationTID(formTID);
    shift.OnDefenseFormation();
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Ready2Hit);
}

// Only logged: the values of the pitch are taken from E_MATCH_THROW.
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE(Net::PacketRead&) {
    Vark::Log::Output(kTag, "Recv - E_MATCH_PREPARE2THROW_PITCHER_COMPLETE");
}

void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE(Net::PacketRead& reader) {
    const uint8_t zone = reader.ReadByte();
    // Max is the number of zones and not a zone itself, so it is refused too.
    if (zone >= static_cast<int>(SwingzoneArea::Max))
        return Refuse("E_MATCH_PREPARE2THROW_BATTER_COMPLETE", "swing zone out of range");
    if (!gameMgr || !gameMgr->gameInfo) return;
    gameMgr->gameInfo->swingzoneArea = static_cast<SwingzoneArea>(zone);
    Vark::Log::Output(kTag, "[Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE] - SwingzoneArea({0})",
                      gameMgr->gameInfo->swingzoneArea);
}

// Starts the pitch from a message that joins both sides' preparations: the pitcher's pitch and
// pick-off base, the batting side's steals. It stores all of these in gameInfo before it sets the
// state that acts on them.
void MatchProtocol::Recv_E_MATCH_THROW(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_THROW";
    const int32_t pitchTID = reader.ReadInt32();
    const float reachTime = reader.ReadFloat();
    const float movement = reader.ReadFloat();
    // Two floats are read and dropped so that the aim is read from its right place.
    reader.ReadFloat();
    reader.ReadFloat();
    const float aimX = reader.ReadFloat();
    const float aimY = reader.ReadFloat();
    std::array<float, 3> delays{};
    for (float& delay : delays) delay = reader.ReadFloat();
    std::array<bool, 3> steals{};
    for (bool& steal : steals) steal = reader.ReadBoolean();
    const uint8_t careless = reader.ReadByte();
    const uint8_t release = reader.ReadByte();
    const uint8_t holdBase = reader.ReadByte();
    const bool walkPitch = reader.ReadBoolean();
    // A NaN or infinity would spread through the flight computations, so one bad float refuses the
    // whole message.
    if (!Finite({reachTime, movement, aimX, aimY, delays[0], delays[1], delays[2]}))
        return Refuse(kName, "value not finite");
    if (!Defined<CarelessPitchType>(careless) || !Defined<PitchRelease>(release) || !Defined<BaseType>(holdBase))
        return Refuse(kName, "enum value out of range");
    if (!gameMgr || !gameMgr->gameInfo) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);

    NoteSyncThrow();
    GameInfo& info = *gameMgr->gameInfo;
    constexpr std::array<BaseType, 3> kStealBases{BaseType::Base_2, BaseType::Base_3, BaseType::Base_H};
    // Entry i is the steal that starts from base i + 1, stored under the base it runs to: entry 0
    // goes under Base_2, entry 2 under Base_H. Bases without a steal are written as well, which
    // overwrites orders from an earlier pitch.
    for (size_t i = 0; i < 3; ++i) info.SetStealBase(kStealBases[i], steals[i], delays[i]);
    info.SetHoldBase(static_cast<BaseType>(holdBase));
    const Team* defense = gameMgr->defenseTeam();
    PitchInfo pitch;
    pitch.pitchTID = pitchTID;
    pitch.pitchPos = engine::Vector2(aimX, aimY);
    // For a human defence this is read before SetPitchInfo below, so it is the position held until
    // now and not the new aim. An AI defence gets the default vector.
    pitch.indicatorPos = defense && defense->isAI() ? engine::Vector2() : info.pitchPos();
    pitch.indicatorStartPos = engine::Vector2();
    pitch.pitchRelease = static_cast<PitchRelease>(release);
    pitch.carelessPitch = static_cast<CarelessPitchType>(careless);
    pitch.ballSpeedRatio = 0.0f;
    pitch.ballReachTime = reachTime;
    pitch.ballMovement = movement;
    info.SetPitchInfo(pitch);
    // The flag only ever sets Balls; when it is false the result is left alone.
    if (walkPitch) info.SetHitResult(HitResult::Balls);
    // Only first to third base start a pick-off; None, home and Max start the pitch.
    if (holdBase >= 1 && holdBase <= 3) {
        // With holdBase 2 the fielders get the pick-off event for second base and the state
        // becomes Hold; the pitch stored above is not started by this message.
        HubEvent::Defense(DEFENSE_EVENT_TYPE::HoldBase, holdBase);
        gameMgr->SetGameState(GameStateType::Hold, true);
    } else {
        gameMgr->SetGameState(GameStateType::ThrowStart, true);
    }
}

// Replays the other player's bunt button through the game interface, as if it had been pressed or
// released here.
void MatchProtocol::Recv_E_MATCH_BUNT(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_BUNT";
    if (!gameMgr || !gameMgr->gameInfo) return;
    // Recv_E_MATCH_SWING sets this flag, so a bunt message that comes after the swing can no
    // longer change the batter's stance.
    if (gameMgr->gameInfo->isSwing) {
        Vark::Log::Warning(kTag, "already swing");
        return;
    }
    const bool press = reader.ReadBoolean();
    const uint8_t type = reader.ReadByte();
    if (!Defined<BuntType>(type)) return Refuse(kName, "bunt type out of range");
    if (!gameMgr->gameInterface) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    if (press)
        gameMgr->gameInterface->OnPressBunt(static_cast<BuntType>(type));
    else
        gameMgr->gameInterface->OnReleaseBunt(static_cast<BuntType>(type));
}

// Replays the other client's swing: the result goes into gameInfo, then the ball's path is
// computed, then the fielders react. Each step uses what the one before has stored.
void MatchProtocol::Recv_E_MATCH_SWING(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_SWING";
    // Separate initializers run from left to right, which keeps the wire order. As arguments of a
    // single call the reads could run in any order.
    const float hx = reader.ReadFloat(), hy = reader.ReadFloat(), hz = reader.ReadFloat();
    const float lh = reader.ReadFloat(), lr = reader.ReadFloat(), force = reader.ReadFloat();
    const float ix = reader.ReadFloat(), iy = reader.ReadFloat();
    // Through int8_t the byte 255 becomes -1 again, so negative swing types survive the trip.
    const int swingType = static_cast<int8_t>(reader.ReadByte());
    const uint8_t zoneType = reader.ReadByte();
    const bool slice = reader.ReadBoolean();
    const float sliceAngle = reader.ReadFloat();
    const float slicePoint = reader.ReadFloat();
    const uint8_t hitResult = reader.ReadByte();
    const bool isFoul = reader.ReadBoolean();
    // Anything but 1 means no plan; the fields behind the flag are then left unread.
    const bool hasPlan = reader.ReadByte() == 1;
    CatchPlan plan;
    if (hasPlan) {
        plan.hitBallCatchType = reader.ReadByte();
        plan.role = reader.ReadByte();
        plan.catchType = reader.ReadByte();
        plan.catchSpeedType = reader.ReadByte();
        plan.dir = reader.ReadByte();
        plan.moveType = reader.ReadByte();
        plan.isFly = reader.ReadBoolean();
        plan.isFencePlay = reader.ReadBoolean();
        plan.x = reader.ReadFloat();
        plan.z = reader.ReadFloat();
        plan.height = reader.ReadFloat();
        plan.time = reader.ReadFloat();
        plan.angle = reader.ReadFloat();
        plan.ballSpeed = reader.ReadFloat();
        plan.averageSpeed = reader.ReadFloat();
        plan.remainTime = reader.ReadFloat();
        plan.motionParameter = reader.ReadInt32();
    }
    // Checking begins only when the body has been read, and ends before anything is stored, so a
    // refused swing leaves no half-applied state.
    if (!Finite({hx, hy, hz, lh, lr, force, ix, iy, sliceAngle, slicePoint})) return Refuse(kName, "value not finite");
    if (!Defined<batter_swing>(swingType) || zoneType >= static_cast<int>(strikezoneArea::total) ||
        !Defined<HitResult>(hitResult))
        return Refuse(kName, "enum value out of range");
    if (hasPlan) {
        // The fielders' roles run from 1 to 9. These checks apply only to a plan that was sent,
        // because the default role 0 would fail them.
        if (plan.role < 1 || plan.role > 9) return Refuse(kName, "catch role out of range");
        if (!Defined<Vark::Mechanism::HITBALL_CATCH_TYPE>(plan.hitBallCatchType) ||
            !Defined<Vark::Mechanism::HIT_CATCH_SPEED_TYPE>(plan.catchSpeedType) ||
            !Defined<Vark::Mechanism::DEFENSE_DIRECTION>(plan.dir) ||
            !Defined<Vark::Mechanism::HIT_CATCH_MOVE_TYPE>(plan.moveType))
            return Refuse(kName, "catch plan out of range");
        if (!Finite({plan.x, plan.z, plan.height, plan.time, plan.angle, plan.ballSpeed, plan.averageSpeed,
                     plan.remainTime}))
            return Refuse(kName, "value not finite");
    }
    if (!gameMgr || !gameMgr->gameInfo) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);

    GameInfo& info = *gameMgr->gameInfo;
    if (gameMgr->gameAct && gameMgr->gameAct->batting) gameMgr->gameAct->batting->SetHitIndicatorPos(ix, iy);
    const auto swing = static_cast<batter_swing>(swingType);
    const auto result = static_cast<HitResult>(hitResult);
    info.SetSwingMotion(swing, static_cast<strikezoneArea>(zoneType));
    info.SetFoul(isFoul);
    // Written for every swing, so a result other than HitByPitch also clears the mark.
    info.SetHitByPitch(result == HitResult::HitByPitch);
    info.SetHitResult(result);
    HitInfo hit;
    // Active means that bat met ball in play. A hit by pitch is excluded whatever IsHit says about
    // the swing, and the ball and the fielders are then left out below.
    hit.active = result != HitResult::HitByPitch && GameInfo::IsHit(swing, isFoul);
    hit.hitSlice = slice;
    hit.hitPos = engine::Vector3(hx, hy, hz);
    hit.LHValue = lh;
    hit.LRValue = lr;
    hit.hitForce = force;
    hit.sliceAngle = sliceAngle;
    hit.slicePoint = slicePoint;
    hit.hitTiming = 0.0f;
    info.SetHitInfo(hit);
    info.SetSwing(true);

    // The batted ball's path while the fielders take the hit, as the batting client has it at its
    // contact: their moves aim at where it comes down. The pitch flies on until the swing's launch.
    BallManager* ball = hit.active ? gameMgr->ballMgr : nullptr;
    // Has to come before OnHit, because the fielders aim at the path made here.
    if (ball) ball->MakeHitBall(hit.hitPos, lh, lr, force, slice, sliceAngle, slicePoint);
    // A miss is no hit for the fielders: the batting client's stay where they stand.
    Vark::Mechanism::DefenseManager* defense = hit.active ? Defense() : nullptr;
    if (defense) defense->OnHit();
    // The received plan is set after OnHit, so the sending client's choice of fielder and catch
    // comes last. Without a plan the fielders go by OnHit alone.
    if (hasPlan && defense) {
        if (Vark::Mechanism::DHitCatchManager* catcher = defense->HIT_CATCH_MANAGER()) {
            catcher->Setup_By_Network(static_cast<int8_t>(plan.hitBallCatchType), static_cast<int8_t>(plan.role),
                                      static_cast<int8_t>(plan.catchType), static_cast<int8_t>(plan.catchSpeedType),
                                      static_cast<int8_t>(plan.dir), static_cast<int8_t>(plan.moveType), plan.isFly,
                                      plan.x, plan.z, plan.height, plan.time, plan.angle, plan.ballSpeed,
                                      plan.averageSpeed, plan.remainTime, plan.isFencePlay, plan.motionParameter);
            // The expected time is worked out for the fielder the plan has just named, so it
            // cannot move ahead of Setup_By_Network.
            if (Vark::Mechanism::DTimeExpectManager* expect = defense->TIME_EXPECT_MANAGER())
                if (Vark::Mechanism::DPlayer* fielder = catcher->CatchPlayer()) expect->ExpectTime_Simple(fielder);
        }
    }
    // Done for a miss as well, unlike the steps around it that need a defence or a ball.
    Vark::Mechanism::AIFunc::SetBatterHitStep(Vark::Mechanism::batter_hitstep::hit, false);
    if (defense && defense->FIELD_FORMATION_MANAGER())
        defense->FIELD_FORMATION_MANAGER()->OnEvent(Vark::Mechanism::FIELD_FORMATION_EVENT::Batter_Hit);
    // Comes last, when the fielders have finished with the hit path; after a miss ball is null and
    // the pitch is not touched.
    if (ball) ball->ResetPhysics();
}

// Marks the attacking side's part of the pitch as over without reading the body.
// Recv_E_MATCH_THROWEND sets the same flag when the pitch ends there.
void MatchProtocol::Recv_E_MATCH_HIT(Net::PacketRead&) {
    if (!gameMgr || !gameMgr->gameInfo) return;
    Vark::Log::Output(kTag, "Recv - E_MATCH_HIT");
    gameMgr->gameInfo->SetAttackThrowEnd(true);
}

// Ends the pitch with the attacking client's result, and lets a wild pitch run on from the
// position it sent.
void MatchProtocol::Recv_E_MATCH_THROWEND(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_THROWEND";
    const uint8_t hitResult = reader.ReadByte();
    const bool wild = reader.ReadBoolean();
    const float x = reader.ReadFloat(), y = reader.ReadFloat();
    const float lh = reader.ReadFloat(), lr = reader.ReadFloat(), power = reader.ReadFloat();
    if (!Defined<HitResult>(hitResult)) return Refuse(kName, "hit result out of range");
    if (!Finite({x, y, lh, lr, power})) return Refuse(kName, "value not finite");
    if (!gameMgr || !gameMgr->gameInfo) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    GameInfo& info = *gameMgr->gameInfo;
    info.SetHitResult(static_cast<HitResult>(hitResult));
    WildPitchInfo wildPitch;
    wildPitch.active = wild;
    wildPitch.pos = engine::Vector3(x, y, 0.0f);
    wildPitch.lh = lh;
    wildPitch.lr = lr;
    wildPitch.power = power;
    // Stored even when the pitch was not wild: active is then false and replaces what an earlier
    // wild pitch left.
    info.SetWildPitchInfo(wildPitch);
    info.SetAttackThrowEnd(true);
    gameMgr->SetGameState(GameStateType::ThrowEnd, true);
    // ThrowEnd is set first in either case and the wild pitch state follows it, so the result and
    // the wild pitch data must already be in gameInfo.
    if (info.isWildPitch()) gameMgr->SetGameState(GameStateType::ThrowWildPitch, true);
}

// Sets the server's count over the local one and brings the defending pitcher's pitch count and
// records into line.
void MatchProtocol::Recv_E_MATCH_BALL_COUNT(Net::PacketRead& reader) {
    constexpr const char* kName = "E_MATCH_BALL_COUNT";
    const uint8_t outs = reader.ReadByte();
    const uint8_t strikes = reader.ReadByte();
    const uint8_t balls = reader.ReadByte();
    const int pitchCount = static_cast<uint16_t>(reader.ReadInt16());
    std::array<uint8_t, 6> records{};
    for (uint8_t& record : records) record = reader.ReadByte();
    // The closing values are allowed: 3 outs end the half, 3 strikes the at-bat, 4 balls give the
    // walk. One more of any is refused.
    if (outs > 3 || strikes > 3 || balls > 4) return Refuse(kName, "count out of range");
    if (!gameMgr || !gameMgr->gameInfo) return;
    Vark::Log::Output(kTag, "Recv - {0}", kName);
    GameInfo& info = *gameMgr->gameInfo;
    info.SetOutCount(outs);
    info.SetStrikeCount(strikes);
    info.SetBallCount(balls);
    // Called before the pitcher is looked up, so the count is noted as settled even if there is no
    // pitcher to update.
    NoteSyncSettled();
    const Team* defense = gameMgr->defenseTeam();
    const auto pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher) return;
    pitcher->pitchCount = pitchCount;
    // Follows the new pitch count, so that attributes depending on it are worked out from the new
    // value.
    if (pitcher->playerAttribute) pitcher->playerAttribute->RefreshAttributes();
    if (!pitcher->recorder) return;
    // The order matches the six bytes of the message: records[0] is Outs and records[5] is BallD.
    // A new type needs a place in both arrays and in the message.
    constexpr std::array<PitcherRecord::Type, 6> kTypes{PitcherRecord::Type::Outs,     PitcherRecord::Type::ER,
                                                       PitcherRecord::Type::PHit,     PitcherRecord::Type::PHomerun,
                                                       PitcherRecord::Type::Balls,    PitcherRecord::Type::BallD};
    for (size_t i = 0; i < kTypes.size(); ++i) pitcher->recorder->SetRecord(kTypes[i], records[i], false);
}

} // namespace Match
