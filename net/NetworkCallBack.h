#pragma once
// NetworkCallBack: the callback types through which scenes hear connect results and messages.
#include "net/NetworkAction.h"
#include "net/PacketRead.h"

#include <cstdint>
#include <functional>

class NetworkCallBack {
public:
    using OnConnectResult = std::function<void(const NetworkResult&)>;
    using OnDisconnectResult = std::function<void(const NetworkResult&)>;
    // A received message of the game (and B), match or login server: its id and a reader.
    using OnRecvMessage = std::function<void(uint16_t id, Net::PacketRead& reader)>;
};
