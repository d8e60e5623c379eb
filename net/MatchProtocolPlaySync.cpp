// The play-sync messages of a network match: the bodies this client sends for the side it
// decides, and the peer's bodies handed to the mechanics.
#include "app/Log.h"
#include "match/acts/ActState.h"
#include "match/game/GameManager.h"
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/PacketHandler.h"
#include "mechanism/hub/PlaySyncBody.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/types/MECHANISM_PACKET_TYPE.h"
#include "net/MatchProtocol.h"

namespace Match {

using Vark::Mechanism::MECHANISM_PACKET_TYPE;
using Vark::Mechanism::PlaySyncBody;
using GS = GameStateType;

namespace {

// Gates and routes the mid-play messages between the two clients of a match. Outgoing calls pass
// through CanSend, which asks whether this client controls the deciding side and whether
// PlaySyncState lists the current game state; a body is then built and given to Send. Incoming
// ones either go straight to PacketHandler or first pass AcceptPlaySync, which applies the same
// state table after mapping the received id back to its sent id. The two verdict messages end in
// ApplyVerdict instead of PacketHandler. Both directions depend on gameMgr, and a receiver may
// move its state from ControlEnd back to Control.
constexpr const char* kTag = "[PROTOCOL]";
constexpr const char* kSendFailed = "Send failed - Game Status : {0}";

// SentId relies on the pairs being consecutive, so a new message needs its E_ value exactly one
// above its N_ value: E_TAG 10083 maps back to N_TAG 10082. Gaps between pairs do not matter.
enum : int32_t {
    N_ATTACKER_BASE_REACH = 10051,
    E_ATTACKER_BASE_REACH = 10052,
    N_ATTACKER_CHANGE_TOBASE = 10053,
    E_ATTACKER_CHANGE_TOBASE = 10054,
    N_DEFENDER_THROW = 10055,
    E_DEFENDER_THROW = 10056,
    N_DEFENDER_RUN_TO_BASE = 10057,
    E_DEFENDER_RUN_TO_BASE = 10058,
    N_DEFENDER_BASE_REACH = 10059,
    E_DEFENDER_BASE_REACH = 10060,
    N_DEFENDER_BASE_TAG = 10061,
    E_DEFENDER_BASE_TAG = 10062,
    N_TAG = 10082,
    E_TAG = 10083,
    N_FORMATION_BEHAV = 10085,
    E_FORMATION_BEHAV = 10086,
};

// The sent id of a received one: every E_ id follows its N_ id.
int32_t SentId(int32_t id) { return id - 1; }

} // namespace

// One table serves both directions, giving the game states in which a message may pass. It knows
// N_ ids only: an E_ id falls to default and yields false, so a receiver must convert with SentId
// first. A new gated message needs a row here or it is refused in every state.
bool MatchProtocol::PlaySyncState(int32_t id, GameStateType state) {
    switch (id) {
    case N_ATTACKER_BASE_REACH: return state == GS::Control;
    case N_ATTACKER_CHANGE_TOBASE:
        return state == GS::Control || state == GS::Throw || state == GS::ThrowStart || state == GS::ThrowWildPitch ||
               state == GS::Hold;
    case N_DEFENDER_RUN_TO_BASE: return state == GS::Control || state == GS::ThrowEnd || state == GS::TurnEnd;
    case N_DEFENDER_THROW:
        return state == GS::Control || state == GS::Hold || state == GS::ThrowEnd || state == GS::ThrowWait ||
               state == GS::TurnEnd;
    case N_TAG: return state == GS::Control || state == GS::Hold || state == GS::ThrowEnd;
    case N_FORMATION_BEHAV: return true;
    case N_DEFENDER_BASE_REACH: return state == GS::Control;
    case N_DEFENDER_BASE_TAG: return state == GS::Control || state == GS::Hold;
    default: return false;
    }
}

// Requires control of the side chosen by defence as well as a state listed for the id. Without a
// gameMgr the state counts as None, which only the formation row lets through. The warning prints
// the state alone, so a line showing a state the table allows means the control test refused.
// failLine has to carry the {0} that receives the state.
bool MatchProtocol::CanSend(int32_t id, bool defence, const char* failLine) const {
    const GS state = gameMgr ? gameMgr->GetGameState() : GS::None;
    const bool control = defence ? isDefenseControl() : isAttackControl();
    const bool ok = control && PlaySyncState(id, state);
    if (!ok) Vark::Log::Warning(kTag, failLine, state);
    return ok;
}

void MatchProtocol::OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION role) {
    const int value = static_cast<int>(role);
    // Only roles 10 to 13 are looked up; any other value skips GetRunner and ends in the same
    // warning as a role with no runner.
    const Vark::Mechanism::RunnerAI* runner =
        value >= 10 && value <= 13 ? Vark::Mechanism::Instance::GetRunner(role) : nullptr;
    if (!runner) {
        Vark::Log::Warning(kTag, "Send failed - no runner for role {0}", value);
        return;
    }
    // The flag is true although the message concerns an attacker: the client in control of the
    // defence reports the base a runner has reached.
    if (!CanSend(N_ATTACKER_BASE_REACH, true, kSendFailed)) return;
    Send(N_ATTACKER_BASE_REACH, "N_MATCH_ATTACKER_BASE_REACH",
             PlaySyncBody::RunnerBaseReach(role, runner->currentBase()));
}

void MatchProtocol::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Vark::Mechanism::OChangeToBaseInfo Info) {
    // The one message here that needs attack control, because false makes CanSend ask
    // isAttackControl.
    if (!CanSend(N_ATTACKER_CHANGE_TOBASE, false, kSendFailed)) return;
    Send(N_ATTACKER_CHANGE_TOBASE, "N_MATCH_ATTACKER_CHANGE_TOBASE", PlaySyncBody::RunnerChangeToBase(Info));
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(Vark::Mechanism::DRunToBaseInfo& Info) {
    // Player is tested before CanSend, so a call without a player returns silently, while a
    // refusal by side or state leaves a warning.
    if (!Info.Player || !CanSend(N_DEFENDER_RUN_TO_BASE, true, kSendFailed)) return;
    Send(N_DEFENDER_RUN_TO_BASE, "N_MATCH_DEFENDER_RUN_TO_BASE", PlaySyncBody::DefenderRunToBase(Info));
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW(Vark::Mechanism::DThrowInfo& Info,
                                                  Vark::Mechanism::DThrowCatchInfo& catchInfo) {
    if (!CanSend(N_DEFENDER_THROW, true, kSendFailed)) return;
    Send(N_DEFENDER_THROW, "N_MATCH_DEFENDER_THROW", PlaySyncBody::DefenderThrow(Info, catchInfo));
}

// Shares id and name with an ordinary throw, so the same state row applies and the peer takes both
// through one receive method. Only the PlaySyncBody function that builds the body differs.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(Vark::Mechanism::DThrowRoundingInfo Info) {
    if (!CanSend(N_DEFENDER_THROW, true, kSendFailed)) return;
    Send(N_DEFENDER_THROW, "N_MATCH_DEFENDER_THROW", PlaySyncBody::DefenderThrowRounding(Info));
}

void MatchProtocol::OnSend_N_MATCH_TAG(Vark::Mechanism::DTagInfo& Info, Vark::Mechanism::BASE_TAG_TYPE tagType) {
    if (!Info.Player || !CanSend(N_TAG, true, "OnSend_N_MATCH_TAG failed - Game Status : {0}")) return;
    Send(N_TAG, "N_MATCH_TAG", PlaySyncBody::DefenderTag(Info, tagType));
}

void MatchProtocol::OnSend_N_MATCH_FORMATION_BEHAV(Vark::Mechanism::DFieldFormationBehaviour& behav) {
    if (!CanSend(N_FORMATION_BEHAV, true, kSendFailed)) return;
    Send(N_FORMATION_BEHAV, "N_MATCH_FORMATION_BEHAV", PlaySyncBody::FormationBehav(behav));
}

// Returns true when the caller may hand the body on. On false nothing has been read from the
// reader, and the caller simply drops the message. A missing gameMgr refuses without a warning.
bool MatchProtocol::AcceptPlaySync(int32_t id, const char* failLine) {
    Vark::Log::Output(kTag, "Recv - {0}", id);
    if (!gameMgr) return false;
    // Only the formation row admits ControlEnd, so without this step a peer's message that comes
    // in after local control has ended would be refused. The state is fetched again below because
    // this call may have changed it.
    if (gameMgr->GetGameState() == GS::ControlEnd) gameMgr->SetGameState(GS::Control, true);
    const GS state = gameMgr->GetGameState();
    if (PlaySyncState(SentId(id), state)) return true;
    Vark::Log::Warning(kTag, failLine, state);
    return false;
}

// Skips the state table: the body reaches the mechanics in any state, even without a gameMgr. Only
// the step from ControlEnd back to Control is shared with AcceptPlaySync.
void MatchProtocol::Recv_E_MATCH_ATTACKER_BASE_REACH(Net::PacketRead& reader) {
    Vark::Log::Output(kTag, "Recv - {0}", static_cast<int>(E_ATTACKER_BASE_REACH));
    if (gameMgr && gameMgr->GetGameState() == GS::ControlEnd) gameMgr->SetGameState(GS::Control, true);
    Vark::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH, reader);
}

void MatchProtocol::Recv_E_MATCH_ATTACKER_CHANGE_TOBASE(Net::PacketRead& reader) {
    Vark::Log::Output(kTag, "Recv - {0}", static_cast<int>(E_ATTACKER_CHANGE_TOBASE));
    if (gameMgr && gameMgr->GetGameState() == GS::ControlEnd) gameMgr->SetGameState(GS::Control, true);
    Vark::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE, reader);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_RUN_TO_BASE(Net::PacketRead& reader) {
    if (AcceptPlaySync(E_DEFENDER_RUN_TO_BASE, "Recv_E_MATCH_DEFENDER_RUN_TO_BASE failed - Game Status : {0}"))
        Vark::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE, reader);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_THROW(Net::PacketRead& reader) {
    if (AcceptPlaySync(E_DEFENDER_THROW, "Recv_E_MATCH_DEFENDER_THROW failed - Game Status : {0}"))
        Vark::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::DEFENDER_THROW, reader);
}

void MatchProtocol::Recv_E_MATCH_TAG(Net::PacketRead& reader) {
    if (AcceptPlaySync(E_TAG, "Recv_E_MATCH_TAG failed - Game Status : {0}"))
        Vark::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::DEFENDER_TAG, reader);
}

// Needs no gate, as the table allows this message in any state, and unlike the other receivers it
// leaves the game state alone.
void MatchProtocol::Recv_E_MATCH_FORMATION_BEHAV(Net::PacketRead& reader) {
    Vark::Log::Output(kTag, "Recv - {0}", static_cast<int>(E_FORMATION_BEHAV));
    Vark::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, reader);
}

// Common sender of both verdicts; id selects the state row. The body is runner index, error
// player, out flag, and ApplyVerdict reads them in that order, so both must change together.
void MatchProtocol::SendVerdict(int32_t id, const char* name, E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                                bool bOut) {
    if (!CanSend(id, true, kSendFailed)) return;
    Net::PacketWriter pw;
    pw.Serialize(PlaySyncBody::RunnerIndex(role));
    pw.Serialize(static_cast<uint8_t>(throwErrorPlayer));
    pw.Serialize(bOut);
    Send(id, name, pw);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                                                      bool bOut) {
    SendVerdict(N_DEFENDER_BASE_REACH, "N_MATCH_DEFENDER_BASE_REACH", role, throwErrorPlayer, bOut);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                                                    bool bOut) {
    SendVerdict(N_DEFENDER_BASE_TAG, "N_MATCH_DEFENDER_BASE_TAG", role, throwErrorPlayer, bOut);
}

void MatchProtocol::ApplyVerdict(Net::PacketRead& reader) {
    const uint8_t index = reader.ReadByte();
    // The error player is read and dropped only to bring the reader to the out flag behind it.
    reader.ReadByte();
    const bool out = reader.ReadBoolean();
    // Index 10 and above name no runner (ePP_RUNNER_TOTAL when there was none to judge).
    if (index > 3) return;
    // Turns the index back into a role by adding 10: index 2 becomes role 12, and the largest
    // accepted index, 3, becomes 13.
    ActState::OnJudgeRunnerOut(static_cast<E_PLAYER_POSITION>(index + 10), out, false);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_REACH(Net::PacketRead& reader) {
    if (AcceptPlaySync(E_DEFENDER_BASE_REACH, "Recv_E_MATCH_DEFENDER_BASE_REACH failed - Game Status : {0}"))
        ApplyVerdict(reader);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_TAG(Net::PacketRead& reader) {
    if (AcceptPlaySync(E_DEFENDER_BASE_TAG, "Recv_E_MATCH_DEFENDER_BASE_TAG failed - Game Status : {0}"))
        ApplyVerdict(reader);
}

} // namespace Match
