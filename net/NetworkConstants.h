#pragma once
// The framing layer's constants and system message ids.
#include "engine/core/Enum.h"
#include "engine/core/Guid.h"

#include <cstdint>
#include <string>

class NetworkConstants {
public:
    static constexpr int16_t HEADER_SIZE = 8;
    static constexpr int32_t DEFAULT_BUFFER_SIZE = 16384;
    static constexpr int32_t MAX_PACKET_SEQUENCE = 200;
    static constexpr uint16_t MAX_SYSTEM_PROTOCOL = 100;
    // Received events waiting for the game, in body bytes, before the link is closed as flooded.
    static constexpr size_t MAX_EVENT_QUEUE_BYTES = 4u << 20;
    // The connect identifier sent in every connect packet: the "connectUUID" setting of
    // app_config, this default without one.
    static std::string ConnectUUID();
    // The identifier as a GUID; a setting that is not one is logged and the default used.
    static engine::Guid ConnectGuid();
    static constexpr const char* kDefaultConnectUUID = "6f1c2b7e-3d4a-4e8b-9c21-5a7d0e3f8b14";
};

ENGINE_ENUM(PROTOCOL_SYSTEM, (PROTOCOL_SYSTEM_BEGIN, 0), (NET_CONNECT, 1), (NETCONNECT_RESULT, 2),
            (NET_USER_RECONNECT, 3), (NET_USER_RECONNECT_RESULT, 4), (HEART_BEAT, 5), (NET_SERVER_CONNECT, 6),
            (NET_SERVER_CONNECT_RESULT, 7), (NET_RESUME_CHECK_CONNECTION, 8),
            (NET_RESUME_CHECK_CONNECTION_RESULT, 9), (PTEST, 10), (PROTOCOL_SYSTEM_END, 100))

ENGINE_ENUM(CONNECTION_STATUS, (eCS_WAIT, 0), (eCS_CONNECTING, 1), (eCS_CONNECTED, 2), (eCS_AUTH, 3),
            (eCS_DISCONNECTED, 4), (eCS_INVALID, 5))

// The locator's two messages, handled beside the system messages.
constexpr uint16_t R_USER_CONNECT = 1001;
constexpr uint16_t A_USER_CONNECT = 1002;
