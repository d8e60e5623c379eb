#include "net/MatchProtocol.h"

#include "app/Log.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"

namespace Match {

namespace {

constexpr const char* kTag = "[PROTOCOL]";

template <void (MatchProtocol::*H)(Net::PacketRead&)>
void Call(MatchProtocol& protocol, Net::PacketRead& reader) {
    (protocol.*H)(reader);
}

} // namespace

void MatchProtocol::Send(int32_t id, const char* name, Net::PacketWriter& pw, bool aes) {
    Send(id, name, pw.TakeBody(), aes);
}

void MatchProtocol::Send(int32_t id, const char* name, std::vector<uint8_t> body, bool aes) {
    Vark::Log::Output(kTag, "Send - {0}", name);
    sent.push_back(Message{id, name, std::move(body), aes});
}

void MatchProtocol::Refuse(const char* name, const char* reason) {
    Vark::Log::Error(kTag, "{0} refused : {1}", name, reason);
}

bool MatchProtocol::Short(const Net::PacketRead& reader, const char* name) {
    if (!reader.Failed()) return false;
    Refuse(name, "short body");
    return true;
}

bool MatchProtocol::isAttackControl() const {
    Team* team = gameMgr && gameMgr->isNetworkGame() ? gameMgr->attackTeam() : nullptr;
    return team && (team->isControl() || team->isAI());
}

bool MatchProtocol::isDefenseControl() const {
    Team* team = gameMgr && gameMgr->isNetworkGame() ? gameMgr->defenseTeam() : nullptr;
    return team && (team->isControl() || team->isAI());
}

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

bool MatchProtocol::OnRecvMessageAx(int32_t pType, Net::PacketRead& reader) {
    using Handler = void (*)(MatchProtocol&, Net::PacketRead&);
    struct Entry {
        int32_t id;
        Handler handler;
    };
    static constexpr Entry kHandlers[] = {
        {10026, &Call<&MatchProtocol::Recv_E_PLAYER_STATUS>},
        {10028, &Call<&MatchProtocol::Recv_E_MATCH_STATUS>},
        {10030, &Call<&MatchProtocol::Recv_E_MATCH_INFO>},
        {10033, &Call<&MatchProtocol::Recv_E_MATCH_BATTER_ADMISSION>},
        {10034, &Call<&MatchProtocol::Recv_E_MATCH_RUNNER_INFO>},
        {10036, &Call<&MatchProtocol::Recv_E_MATCH_BALL_COUNT>},
        {10037, &Call<&MatchProtocol::Recv_E_MATCH_PREPARE2THROW>},
        {10040, &Call<&MatchProtocol::Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE>},
        {10041, &Call<&MatchProtocol::Recv_E_MATCH_THROW>},
        {10044, &Call<&MatchProtocol::Recv_E_MATCH_BUNT>},
        {10046, &Call<&MatchProtocol::Recv_E_MATCH_SWING>},
        {10048, &Call<&MatchProtocol::Recv_E_MATCH_HIT>},
        {10050, &Call<&MatchProtocol::Recv_E_MATCH_THROWEND>},
        {10052, &Call<&MatchProtocol::Recv_E_MATCH_ATTACKER_BASE_REACH>},
        {10054, &Call<&MatchProtocol::Recv_E_MATCH_ATTACKER_CHANGE_TOBASE>},
        {10056, &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_THROW>},
        {10058, &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_RUN_TO_BASE>},
        {10060, &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_REACH>},
        {10062, &Call<&MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_TAG>},
        {10068, &Call<&MatchProtocol::Recv_E_MATCH_SWITCH_DEFFORM>},
        {10070, &Call<&MatchProtocol::Recv_E_MATCH_PAUSE>},
        {10072, &Call<&MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE>},
        {10073, &Call<&MatchProtocol::Recv_E_MATCH_INNING_CHANGE>},
        {10074, &Call<&MatchProtocol::Recv_E_MATCH_GAME_SCORE>},
        {10077, &Call<&MatchProtocol::Recv_E_MATCH_EMOTICON>},
        {10080, &Call<&MatchProtocol::Recv_E_MATCH_SITUATION>},
        {10081, &Call<&MatchProtocol::Recv_E_MATCH_TEAM_ADJUST>},
        {10083, &Call<&MatchProtocol::Recv_E_MATCH_TAG>},
        {10084, &Call<&MatchProtocol::Recv_E_BM_USER_OUT>},
        {10086, &Call<&MatchProtocol::Recv_E_MATCH_FORMATION_BEHAV>},
        {10090, [](MatchProtocol& p, Net::PacketRead& r) { p.OnRecv_A_MATCH_INGAME_INNING_CHANGE(r); }},
        {10092, [](MatchProtocol& p, Net::PacketRead& r) { p.OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(r); }},
        {10095, &Call<&MatchProtocol::Recv_E_VERSUS_BUFF_SYNC>},
        {10096, &Call<&MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE>},
    };
    for (const Entry& entry : kHandlers) {
        if (entry.id != pType) continue;
        entry.handler(*this, reader);
        return true;
    }
    return false;
}

} // namespace Match
