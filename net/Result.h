#pragma once
// Net::Result: the outcome of a request writer: the server's code, the client's code and the
// packet's name.
#include <cstdint>
#include <string>

namespace Net {

class Result {
public:
    static constexpr uint16_t kOK = 0;
    static constexpr uint16_t kFailed = 0xFFFF;
    static constexpr uint16_t kLocked = 0xFFFE;

    Result() = default;
    Result(uint16_t clientCode, std::string packetName, int32_t serverCode = 0)
        : serverCode(serverCode), clientCode(clientCode), packetName(std::move(packetName)) {}

    static Result OK(std::string packetName = {}) { return Result(kOK, std::move(packetName)); }
    static Result Failed(std::string packetName = {}) { return Result(kFailed, std::move(packetName)); }

    bool isOK() const { return clientCode == kOK; }

    int32_t serverCode = 0;
    uint16_t clientCode = kOK;
    std::string packetName;
};

} // namespace Net
