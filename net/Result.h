#pragma once
// Net::Result: the outcome of a request writer or an answer: the server's code (0 success), the
// client's code (0 ok, 0xFFFF failed, 0xFFFE locked) and the message's name.
#include "net/SERVER_TYPE.h"

#include <cstdint>
#include <string>

namespace Net {

class PacketRead;

class Result {
public:
    static constexpr uint16_t kOK = 0;
    static constexpr uint16_t kFailed = 0xFFFF;
    static constexpr uint16_t kLocked = 0xFFFE;
    // String ids of the generic network error text and of the locked-request text.
    static constexpr int kErrorTextID = 999018;
    static constexpr int kLockedTextID = 999019;

    Result() = default;
    Result(uint16_t server, uint16_t client) : mServerCode(server), mClientCode(client) {}
    Result(std::string name, uint16_t client) : mClientCode(client), mPacketName(std::move(name)) {}
    // The answer's first field (16 bits) as the server code; named "PROTOCOL_TYPE.<name>" from
    // the game server, "PROTOCOL_TYPE_AX.<name>" from the match server (the id for one without
    // a name). A short body throws the
    // reader's end-of-data failure.
    explicit Result(PacketRead& reader);

    static Result OK(std::string name = {}) { return Result(std::move(name), kOK); }
    static Result Failed(std::string name = {}) { return Result(std::move(name), kFailed); }
    static Result Locked(std::string name = {}) { return Result(std::move(name), kLocked); }

    uint16_t returnCode() const { return mServerCode; }
    uint16_t server() const { return mServerCode; }
    uint16_t client() const { return mClientCode; }
    const std::string& packetName() const { return mPacketName; }
    bool isOK() const { return mServerCode == 0 && mClientCode == 0; }
    bool isServerOK() const { return mServerCode == 0; }
    bool isClientOK() const { return mClientCode == 0; }
    void SetServerResult(uint16_t code) { mServerCode = code; }
    void SetClientResult(uint16_t code) { mClientCode = code; }

    std::string ToString() const;
    std::string GetMessage() const;
    std::string GetServerMessage() const;
    std::string GetClientMessgae() const;
    // An error line for a server error (10000 and above) or a client code other than ok and
    // failed; nothing otherwise.
    void Log() const;
    void DefaultMessage() const;

    uint16_t mServerCode = 0;
    uint16_t mClientCode = kOK;
    std::string mPacketName;
};

} // namespace Net
