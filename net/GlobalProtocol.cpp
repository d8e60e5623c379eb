/*
 * Passes messages to the single DataGlobalProtocol instance, one entry point per server link,
 * keeping no state of its own between calls.
 */
#include "net/GlobalProtocol.h"

#include "scenes/protocol/DataGlobalProtocol.h"

void GlobalProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    DataGlobalProtocol::Inst().OnRecvMessage(id, reader);
}

void GlobalProtocol::OnRecvMessageAx(uint16_t id, Net::PacketRead& reader) {
    DataGlobalProtocol::Inst().OnRecvMessageAx(id, reader);
}

void GlobalProtocol::OnRecvMessageLx(uint16_t id, Net::PacketRead& reader) {
    DataGlobalProtocol::Inst().OnRecvMessageLx(id, reader);
}
