#include "net/MatchProtocol.h"

#include "app/Log.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/team/Team.h"
#include "net/NetworkManager.h"

namespace Match {

namespace {

int64_t I(int value) { return value; }
template <class E>
int64_t E_(E value) {
    return static_cast<int64_t>(value);
}

} // namespace

// A message with its id goes on the match link's queue; its values as int32, float32 or bool
// until each message has its own body.
void MatchProtocol::Send(int32_t id, std::string name, std::vector<Value> values) {
    if (id > 0) {
        Net::PacketWriter w = NetworkManager::Inst().PacketEx(static_cast<uint16_t>(id), PACKET_ENCRYPT_TYPE::pET_NONE);
        for (const Value& value : values) {
            if (const int64_t* i = std::get_if<int64_t>(&value)) w.Serialize(static_cast<int32_t>(*i));
            if (const double* d = std::get_if<double>(&value)) w.Serialize(static_cast<float>(*d));
            if (const bool* b = std::get_if<bool>(&value)) w.Serialize(*b);
        }
        w.SendPacketAx();
    }
    sent.push_back(Message{id, std::move(name), std::move(values), {}});
}

bool MatchProtocol::IsAttackControl() const {
    Team* team = gameMgr ? gameMgr->attackTeam() : nullptr;
    return team && (team->isControl() || team->isAI());
}

bool MatchProtocol::IsDefenseControl() const {
    Team* team = gameMgr ? gameMgr->defenseTeam() : nullptr;
    return team && (team->isControl() || team->isAI());
}

void MatchProtocol::OnSend_N_MATCH_STATUS(MatchStatus status) {
    if (gameMgr && gameMgr->gameInfo) gameMgr->gameInfo->matchStatus = status;
    Send(10027, "N_MATCH_STATUS", {E_(status)});
}

void MatchProtocol::OnSend_N_PLAYER_STATUS(MatchPlayerStatus status) { Send(10025, "N_PLAYER_STATUS", {E_(status)}); }

void MatchProtocol::OnSend_N_MATCH_PAUSE(bool pause, bool bAway, bool bDecease) {
    Send(10069, "N_MATCH_PAUSE", {pause, bAway, bDecease});
}

void MatchProtocol::OnSend_N_MATCH_PLAYER_CHANGE(bool bAway, const std::vector<ChangeData>& lstDatas) {
    std::vector<Value> values{bAway, I(static_cast<int>(lstDatas.size()))};
    for (const ChangeData& data : lstDatas) {
        values.push_back(I(data.inning));
        values.push_back(I(data.inCardTID));
        values.push_back(I(data.outCardTID));
    }
    Send(0, "N_MATCH_PLAYER_CHANGE", std::move(values));
}

void MatchProtocol::OnSend_N_MATCH_SWING() {
    if (!IsAttackControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    Send(0, "N_MATCH_SWING",
         {static_cast<double>(info.hitForce()), static_cast<double>(info.LHValue()),
          static_cast<double>(info.LRValue()), E_(info.swingType()), E_(info.swingzoneArea), info.hitSlice(),
          E_(info.hitResult()), info.isFoul()});
}

void MatchProtocol::OnSend_N_MATCH_BUNT() {
    if (!IsAttackControl() || !gameMgr->gameInfo) return;
    Send(0, "N_MATCH_BUNT", {gameMgr->gameInfo->isBuntReady(), E_(gameMgr->gameInfo->buntType)});
}

void MatchProtocol::OnSend_N_MATCH_BALL_COUNT(bool flag) {
    if (!IsDefenseControl() || !gameMgr->gameInfo) return;
    Send(0, "N_MATCH_BALL_COUNT", {flag, I(gameMgr->gameInfo->strikeCount), I(gameMgr->gameInfo->ballCount)});
}

void MatchProtocol::OnSend_N_MATCH_HIT() {
    if (!IsAttackControl() || !gameMgr->gameInfo) return;
    Send(10047, "N_MATCH_HIT", {E_(gameMgr->gameInfo->hitResult())});
}

void MatchProtocol::OnSend_N_MATCH_PLAYPATTERN(const UserPlayPattern*) { Send(10087, "N_MATCH_PLAYPATTERN", {}); }

void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() {
    if (!IsAttackControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    Send(10038, "N_MATCH_PREPARE2THROW_BATTER_COMPLETE",
         {static_cast<double>(info.stealDelayTime1Bto2B()), static_cast<double>(info.stealDelayTime2Bto3B()),
          static_cast<double>(info.stealDelayTime3BtoHB()), info.steal1Bto2B(), info.steal2Bto3B(),
          info.steal3BtoHB(), E_(info.swingzoneArea)});
}

void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() {
    if (!IsDefenseControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    Send(10039, "N_MATCH_PREPARE2THROW_PITCHER_COMPLETE",
         {I(info.pitchTID()), static_cast<double>(info.ballReachTime()), static_cast<double>(info.ballMovement()),
          I(0), I(0), static_cast<double>(info.pitchPos().x), static_cast<double>(info.pitchPos().y),
          E_(info.carelessPitch()), E_(info.pitchRelease()), E_(info.holdBase), info.isIBB});
}

void MatchProtocol::OnSend_N_MATCH_SITUATION() {
    if (!IsDefenseControl() || !gameMgr->sendSituation || gameMgr->sendSituation->count() == 0) return;
    std::vector<Value> values{I(gameMgr->sendSituation->count())};
    for (const auto& entry : gameMgr->sendSituation->lstInfo) {
        values.insert(values.end(), {I(entry->cardTID), I(entry->inning), E_(entry->inningType), E_(entry->situation),
                                     I(1), E_(entry->position), I(entry->index), I(entry->overall),
                                     I(entry->extraValue)});
    }
    Send(10079, "N_MATCH_SITUATION", std::move(values));
}

void MatchProtocol::OnSend_N_MATCH_SWITCH_DEFFORM() {
    if (!IsDefenseControl()) return;
    Send(10067, "N_MATCH_SWITCH_DEFFORM", {});
}

void MatchProtocol::OnSend_N_MATCH_THROWEND() {
    if (!IsAttackControl() || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    engine::Vector3 pos = info.wildPitchStartPos();
    Send(10049, "N_MATCH_THROWEND",
         {E_(info.hitResult()), info.isWildPitch(), static_cast<double>(pos.x), static_cast<double>(pos.y),
          static_cast<double>(pos.z), static_cast<double>(info.wildPitchLHDegeree()),
          static_cast<double>(info.wildPitchLRDegeree()), static_cast<double>(info.wildPitchPower())});
}

bool MatchProtocol::CanSendPlaySync() const {
    GameStateType state = gameMgr ? gameMgr->GetGameState() : GameStateType::None;
    bool ok = gameMgr && gameMgr->isNetworkGame() && IsDefenseControl() &&
              (state == GameStateType::Control || state == GameStateType::Hold);
    if (!ok) Vark::Log::Warning("[MatchProtocol]", "Send failed - Game Status : {0}", state);
    return ok;
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION role) {
    if (CanSendPlaySync()) Send(0, "N_MATCH_DEFENDER_BASE_REACH", {E_(role)});
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION role, E_PLAYER_POSITION errorPlayer, bool bOut) {
    if (CanSendPlaySync()) Send(0, "N_MATCH_DEFENDER_BASE_TAG", {E_(role), E_(errorPlayer), bOut});
}

Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_INNING_CHANGE() {
    Send(0, "R_MATCH_INGAME_INNING_CHANGE", {});
    return Net::Result::OK("R_MATCH_INGAME_INNING_CHANGE");
}

Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& lstDatas) {
    std::vector<Value> values{E_(side), I(static_cast<int>(lstDatas.size()))};
    for (const ChangeData& data : lstDatas) {
        values.push_back(I(data.inning));
        values.push_back(I(data.inCardTID));
        values.push_back(I(data.outCardTID));
    }
    Send(0, "R_MATCH_INGAME_PLAYER_CHANGE", std::move(values));
    return Net::Result::OK("R_MATCH_INGAME_PLAYER_CHANGE");
}

Net::Result MatchProtocol::OnSend_N_MATCH_INGAME_TURNEND() {
    Send(0, "N_MATCH_INGAME_TURNEND", {});
    return Net::Result::OK("N_MATCH_INGAME_TURNEND");
}

} // namespace Match
