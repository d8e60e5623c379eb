#pragma once
// The network object's events and queued packets.
#include "net/PacketEncryptType.h"
#include "net/SERVER_TYPE.h"

#include "engine/core/Enum.h"

#include <cstdint>
#include <string>
#include <vector>

ENGINE_ENUM(NETWORK_ACTION, (eNET_ONCONNECT, 0), (eNET_RECV_TCP, 1), (eNET_RECV_UDP, 2), (eNET_ONDISCONNECT, 3),
            (eNET_MAX, 4))

// One event for the pump: a connect result, a received message or a lost link.
class NetworkAction {
public:
    NETWORK_ACTION eAction = NETWORK_ACTION::eNET_MAX;
    uint16_t packetType = 0;
    std::vector<uint8_t> _buff;  // the deciphered body
    bool bResult = true;
    SERVER_TYPE ServerType = SERVER_TYPE::SERVER_MAX;
};

// One queued outgoing packet; the body is plain, ciphered when it is framed.
class NetworkSend {
public:
    PACKET_ENCRYPT_TYPE eENC = PACKET_ENCRYPT_TYPE::pET_NONE;
    uint16_t packetType = 0;
    std::vector<uint8_t> _buff;
    SERVER_TYPE serverType = SERVER_TYPE::SERVER_MAX;
};

// What a connect-result callback receives.
class NetworkResult {
public:
    bool bResult = false;
    std::string strErrorMessage;
    SERVER_TYPE ServerType = SERVER_TYPE::SERVER_MAX;
};
