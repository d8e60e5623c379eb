#include "net/GamePlaySceneProtocol.h"

#include "match/game/Instance.h"
#include "net/GProtocol.h"
#include "net/MatchProtocol.h"
#include "net/NetworkManager.h"
#include "net/PacketRead.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

constexpr uint16_t kLatencyProbe = 10032;   // E_MATCH_LATENCY
constexpr uint16_t kLatencyAnswer = 10031;  // N_MATCH_LATENCY

void Drop(uint16_t id, const char* link) {
    engine::Log::Warning(engine::Format("[PROTOCOL] GamePlayScene dropped message {0} of the {1} link", id, link));
}

} // namespace

void GamePlaySceneProtocol::Initialize(engine::Ref<IScene> scene) {
    this->scene = scene;
    NetworkManager* net = NetworkManager::Instance();
    if (!net) return;
    net->RegistRecvCallback(&GamePlaySceneProtocol::OnRecvMessage);
    net->RegistRecvCallbackAx(&GamePlaySceneProtocol::OnRecvMessageAx);
}

void GamePlaySceneProtocol::OnSend_N_ACCOUNT_INGAME_QUIT() { Net::GProtocol::OnSend_N_ACCOUNT_INGAME_QUIT(); }

void GamePlaySceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead&) { Drop(id, "game"); }

void GamePlaySceneProtocol::OnRecvMessageAx(uint16_t id, Net::PacketRead& reader) {
    if (id == kLatencyProbe) {
        const uint32_t echo = reader.ReadUInt32();
        reader.ReadUInt32();
        Net::PacketWriter pw = NetworkManager::Inst().PacketEx(kLatencyAnswer, PACKET_ENCRYPT_TYPE::pET_NONE);
        pw.Serialize(echo);
        pw.SendPacketAx();
        return;
    }
    if (Match::MatchProtocol* protocol = Match::Instance::matchProtocol)
        if (protocol->OnRecvMessageAx(id, reader)) return;
    Drop(id, "match");
}
