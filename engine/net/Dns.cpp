/*
 * Turns a host name into a list of distinct addresses through getaddrinfo, blocking until the
 * resolver answers.
 */
#include "engine/net/Dns.h"

#include "engine/core/Exception.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace engine::net {

std::vector<IpAddress> Dns::GetHostAddresses(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // One socket type, or the resolver would list each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (rc != 0) throw IoException("'" + name + "' did not resolve: " + gai_strerror(rc));
    std::vector<IpAddress> out;
    for (addrinfo* i = found; i; i = i->ai_next) {
        if (i->ai_family != AF_INET && i->ai_family != AF_INET6) continue;
        sockaddr_storage s{};
        std::memcpy(&s, i->ai_addr, std::min<size_t>(i->ai_addrlen, sizeof s));
        const IpAddress a = IpAddress::FromSockaddr(s);
        // Duplicates are dropped by a linear search, which keeps the first occurrence's place in
        // the order.
        if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(a);
    }
    freeaddrinfo(found);
    return out;
}

} // namespace engine::net
