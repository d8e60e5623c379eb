/*
 * Shared receive helpers for the scene dispatchers: logging, the latency answer and the join
 * answer.
 */
#include "net/IProtocol.h"

#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"

// The name is looked up under the game server, so an id of another link does not belong here.
void IProtocol::LogRecv(const char* tag, uint16_t id) {
    engine::Log::Info(
        engine::Format("[ {0} ] RECV Packet >> {1} !!", tag, Net::ProtocolName(SERVER_TYPE::GSERVER, id)));
}

// Both values are read before the answer is built.
uint32_t IProtocol::AnswerLatency(Net::PacketRead& reader) {
    const uint32_t echo = reader.ReadUInt32();
    const uint32_t latency = reader.ReadUInt32();
    Net::PacketWriter pw = NetworkManager::Inst().PacketEx(kLatencyAnswer, PACKET_ENCRYPT_TYPE::pET_NONE);
    pw.Serialize(echo);
    pw.SendPacketAx();
    return latency;
}

void IProtocol::OnRecv_A_USER_JOIN(Net::PacketRead& reader) {
    // The reader logs "Failed OnRecv_A_USER_JOIN : Return Code {0}" for a refusal itself.
    Net::GProtocol::OnRecv_A_USER_JOIN(reader);
}
