/*
 * Carries the match's traffic with the match server: senders end in Send, which queues a body and
 * records it, and OnRecvMessageAx finds the handler for an incoming id. The dispatcher also
 * contains a body that ends too early, so handlers need no length checks of their own. The two
 * control queries tell which sides of a network game this client computes. All of it works on the
 * match held in gameMgr, which may be null.
 */
#include "net/MatchProtocol.h"

#include "app/Log.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "net/NetworkManager.h"

#include "engine/core/Exception.h"

namespace Match {

namespace {

constexpr const char* kTag = "[PROTOCOL]";

// Turns a member handler into a plain function at compile time, so the table below can be
// constexpr and hold one pointer type.
template <void (MatchProtocol::*H)(Net::PacketRead&)>
void Call(MatchProtocol& protocol, Net::PacketRead& reader) {
    (protocol.*H)(reader);
}

} // namespace

// Only the writer's body is used; the id travels separately to the queue.
void MatchProtocol::Send(int32_t id, const char* name, Net::PacketWriter& pw, bool aes) {
    Send(id, name, pw.TakeBody(), aes);
}

// The body goes on the normal queue of the match link under its id, ciphered when asked, and is
// recorded.
void MatchProtocol::Send(int32_t id, const char* name, std::vector<uint8_t> body, bool aes) {
    Vark::Log::Output(kTag, "Send - {0}", name);
    // An id of zero or less, or a body over 65535 bytes, is not queued: 65535 bytes go out, 65536
    // do not. The record below is made in either case.
    if (id > 0 && body.size() <= 0xFFFF)
        NetworkManager::Inst().AppendNetworkSendQ(static_cast<uint16_t>(id),
                                                  aes ? PACKET_ENCRYPT_TYPE::pET_AES : PACKET_ENCRYPT_TYPE::pET_NONE, body,
                                                  false, SERVER_TYPE::ASERVER);
    // The body is moved only here, after the queue call has used it; moving it earlier would queue
    // an empty message.
    sent.push_back(Message{id, name, std::move(body), aes});
}

void MatchProtocol::Refuse(const char* name, const char* reason) {
    Vark::Log::Error(kTag, "{0} refused : {1}", name, reason);
}

// False without a match, outside a network game or with no batting team. An AI team counts like a
// controlled one, so with a controlled side against an AI side both queries are true at once.
bool MatchProtocol::isAttackControl() const {
    Team* team = gameMgr && gameMgr->isNetworkGame() ? gameMgr->attackTeam() : nullptr;
    return team && (team->isControl() || team->isAI());
}

bool MatchProtocol::isDefenseControl() const {
    Team* team = gameMgr && gameMgr->isNetworkGame() ? gameMgr->defenseTeam() : nullptr;
    return team && (team->isControl() || team->isAI());
}

// The local status is set before the notice goes out. Without a match the notice is still sent and
// only the local copy is skipped.
void MatchProtocol::OnSend_N_MATCH_STATUS(MatchStatus status) {
    if (gameMgr && gameMgr->gameInfo) gameMgr->gameInfo->matchStatus = status;
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(status));
    Send(10027, "N_MATCH_STATUS", pw);
}

void MatchProtocol::OnSend_N_PLAYER_STATUS(MatchPlayerStatus status) {
    Net::PacketWriter pw;
    pw.Serialize(static_cast<uint8_t>(status));
    Send(10025, "N_PLAYER_STATUS", pw);
}

// Searches the table from the top; the first entry with the id wins, so each id should appear
// once. For example, 10070 runs Recv_E_MATCH_PAUSE, while the latency probe 10032 has no entry and
// gives false, leaving it to the caller.
bool MatchProtocol::OnRecvMessageAx(int32_t pType, Net::PacketRead& reader) {
    using Handler = void (*)(MatchProtocol&, Net::PacketRead&);
    struct Entry {
        int32_t id;
        const char* name;
        Handler handler;
    };
    // The two A_ entries use lambdas because their handlers return a Net::Result, which does not
    // fit the void signature of Call; the result is dropped here.
    static constexpr Entry kHandlers[] = {
        {10026, "E_PLAYER_STATUS", &Call<&MatchProtocol::Recv_E_PLAYER_STATUS>},
        {10028, "E_MATCH_STATUS", &Call<&MatchProtocol::Recv_E_MATCH_STATUS>},
        {10030, "E_MATCH_INFO", &Call<&MatchProtocol::Recv_E_MATCH_INFO>},
        {10033, "E_MATCH_BATTER_ADMISSION", &Call<&MatchProtocol::Recv_E_MATCH_BATTER_ADMISSION>},
        {10034, "E_MATCH_RUNNER_INFO", &Call<&MatchProtocol::Recv_E_MATCH_RUNNER_INFO>},
        {10036, "E_MATCH_BALL_COUNT", &Call<&MatchProtocol::Recv_E_MATCH_BALL_COUNT>},
        {10037, "E_MATCH_PREPARE2THROW", &Call<&MatchProtocol::Recv_E_MATCH_PREPARE2THROW>},
        {10040, "E_MATCH_PREPARE2THROW_PITCHER_COMPLETE", &Call<&MatchProtocol::Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE>},
        {10041, "E_MATCH_THROW", &Call<&MatchProtocol::Recv_E_MATCH_THROW>},
        {10044, "E_MATCH_BUNT", &Call<&MatchProtocol::Recv_E_MATCH_BUNT>},
        {10046, "E_MATCH_SWING", &Call<&MatchProtocol::Recv_E_MATCH_SWING>},
        {10048, "E_MATCH_HIT", &Call<&MatchProtocol::Recv_E_MATCH_HIT>},
        {10050, "E_MATCH_THROWEND", &Call<&MatchProtocol::Recv_E_MATCH_THROWEND>},
        {10052, "E_MATCH_ATTACKER_BASE_REACH", &Call<&MatchProtocol::Recv_E_MATCH_ATTACKER_BASE_REACH>},
        {10054, "E_MATCH_ATTACKER_CHANGE_TOBASE", &Call<&MatchProtocol::Recv_E_MATCH_ATTACKER_CHANGE_TOBASE>},
        {10056, "E_MATCH_DEFENDER_THROW", &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_THROW>},
        {10058, "E_MATCH_DEFENDER_RUN_TO_BASE", &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_RUN_TO_BASE>},
        {10060, "E_MATCH_DEFENDER_BASE_REACH", &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_REACH>},
        {10062, "E_MATCH_DEFENDER_BASE_TAG", &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_TAG>},
        {10068, "E_MATCH_SWITCH_DEFFORM", &Call<&MatchProtocol::Recv_E_MATCH_SWITCH_DEFFORM>},
        {10070, "E_MATCH_PAUSE", &Call<&MatchProtocol::Recv_E_MATCH_PAUSE>},
        {10072, "E_MATCH_PLAYER_CHANGE", &Call<&MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE>},
        {10073, "E_MATCH_INNING_CHANGE", &Call<&MatchProtocol::Recv_E_MATCH_INNING_CHANGE>},
        {10074, "E_MATCH_GAME_SCORE", &Call<&MatchProtocol::Recv_E_MATCH_GAME_SCORE>},
        {10077, "E_MATCH_EMOTICON", &Call<&MatchProtocol::Recv_E_MATCH_EMOTICON>},
        {10080, "E_MATCH_SITUATION", &Call<&MatchProtocol::Recv_E_MATCH_SITUATION>},
        {10081, "E_MATCH_TEAM_ADJUST", &Call<&MatchProtocol::Recv_E_MATCH_TEAM_ADJUST>},
        {10083, "E_MATCH_TAG", &Call<&MatchProtocol::Recv_E_MATCH_TAG>},
        {10084, "E_BM_USER_OUT", &Call<&MatchProtocol::Recv_E_BM_USER_OUT>},
        {10086, "E_MATCH_FORMATION_BEHAV", &Call<&MatchProtocol::Recv_E_MATCH_FORMATION_BEHAV>},
        {10090, "A_MATCH_INGAME_INNING_CHANGE", [](MatchProtocol& p, Net::PacketRead& r) { p.OnRecv_A_MATCH_INGAME_INNING_CHANGE(r); }},
        {10092, "A_MATCH_INGAME_PLAYER_CHANGE", [](MatchProtocol& p, Net::PacketRead& r) { p.OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(r); }},
        {10095, "E_VERSUS_BUFF_SYNC", &Call<&MatchProtocol::Recv_E_VERSUS_BUFF_SYNC>},
        {10096, "E_MATCH_PREPARE2THROW_BATTER_COMPLETE", &Call<&MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE>},
    };
    for (const Entry& entry : kHandlers) {
        if (entry.id != pType) continue;
        // A body that runs out is refused whole: the handlers read everything before applying.
        try {
            // A new handler has to keep to reading first: one that changes the match between two
            // reads would leave it half changed when the second read throws.
            entry.handler(*this, reader);
        } catch (const engine::IndexOutOfRangeException&) {
            // Only a read past the end is caught; any other exception leaves through the caller.
            Refuse(entry.name, "short body");
        }
        // A refused message also counts as handled, so the caller does not offer it to another
        // handler.
        return true;
    }
    return false;
}

} // namespace Match
