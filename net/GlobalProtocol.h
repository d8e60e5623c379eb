#pragma once
// GlobalProtocol: the static forwarders to the global receive handler (DataGlobalProtocol), one
// per server kind; scene dispatchers pass on the ids they do not handle, and the game-server
// forwarder is itself registered as the handler when some scenes end.
#include "net/PacketRead.h"

#include <cstdint>

class GlobalProtocol {
public:
    GlobalProtocol() = delete;

    static void OnRecvMessage(uint16_t id, Net::PacketRead& reader);
    static void OnRecvMessageAx(uint16_t id, Net::PacketRead& reader);
    static void OnRecvMessageLx(uint16_t id, Net::PacketRead& reader);
};
