#pragma once
// An IPv4 or IPv6 address.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct sockaddr_storage;

namespace engine::net {

class IpAddress {
public:
    enum class Family { V4, V6 };

    IpAddress() = default;  // 0.0.0.0
    static IpAddress Loopback();      // 127.0.0.1
    static IpAddress IPv6Loopback();  // ::1
    static IpAddress Any();           // 0.0.0.0
    // A numeric IPv4 or IPv6 text; FormatException otherwise.
    static IpAddress Parse(std::string_view text);

    Family GetFamily() const { return family_; }
    // 127.0.0.0/8 or ::1.
    bool IsLoopback() const;
    std::string ToString() const;
    bool operator==(const IpAddress&) const = default;

    // The socket address of this address and port; its length.
    unsigned ToSockaddr(int port, sockaddr_storage& out) const;
    static IpAddress FromSockaddr(const sockaddr_storage& address);

private:
    Family family_ = Family::V4;
    std::array<uint8_t, 16> bytes_{};  // network order; IPv4 in the first 4
};

} // namespace engine::net
