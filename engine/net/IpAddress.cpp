/*
 * Converts addresses between text, socket structures and one stored form: a family tag and 16
 * bytes in network order. An IPv4 address fills the first 4 bytes and the constructing methods
 * leave the other 12 at zero, which the memberwise comparison relies on.
 */
#include "engine/net/IpAddress.h"

#include "engine/core/Exception.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace engine::net {

IpAddress IpAddress::Loopback() { return Parse("127.0.0.1"); }
IpAddress IpAddress::IPv6Loopback() { return Parse("::1"); }
IpAddress IpAddress::Any() { return IpAddress(); }

IpAddress IpAddress::Parse(std::string_view text) {
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    IpAddress a;
    if (inet_pton(AF_INET, s.c_str(), a.bytes_.data()) == 1) return a;
    a.family_ = Family::V6;
    if (inet_pton(AF_INET6, s.c_str(), a.bytes_.data()) == 1) return a;
    throw FormatException("'" + s + "' is not an IP address");
}

std::string IpAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(family_ == Family::V4 ? AF_INET : AF_INET6, bytes_.data(), text, sizeof text);
    return text;
}

// Fills only the structure of the address's family and returns that structure's size, the length
// connect expects. The port is cut to 16 bits, so callers check its range.
unsigned IpAddress::ToSockaddr(int port, sockaddr_storage& out) const {
    std::memset(&out, 0, sizeof out);
    if (family_ == Family::V4) {
        auto& in = reinterpret_cast<sockaddr_in&>(out);
        in.sin_family = AF_INET;
        in.sin_port = htons(static_cast<uint16_t>(port));
        std::memcpy(&in.sin_addr, bytes_.data(), 4);
        return sizeof(sockaddr_in);
    }
    auto& in6 = reinterpret_cast<sockaddr_in6&>(out);
    in6.sin6_family = AF_INET6;
    in6.sin6_port = htons(static_cast<uint16_t>(port));
    std::memcpy(&in6.sin6_addr, bytes_.data(), 16);
    return sizeof(sockaddr_in6);
}

bool IpAddress::IsLoopback() const {
    if (family_ == Family::V4) return bytes_[0] == 127;
    return *this == IPv6Loopback();
}

IpAddress IpAddress::FromSockaddr(const sockaddr_storage& address) {
    IpAddress a;
    if (address.ss_family == AF_INET6) {
        a.family_ = Family::V6;
        std::memcpy(a.bytes_.data(), &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, 16);
    } else {
        // Any family other than IPv6 is read as IPv4, so callers must filter first, as Dns does.
        std::memcpy(a.bytes_.data(), &reinterpret_cast<const sockaddr_in&>(address).sin_addr, 4);
    }
    return a;
}

} // namespace engine::net
