#pragma once
// Name resolution.
#include "engine/net/IpAddress.h"

#include <string>
#include <vector>

namespace engine::net {

class Dns {
public:
    // Every address of the name (IPv4 and IPv6) in the resolver's order, resolved on the calling
    // thread. A name that does not resolve throws IoException with the resolver's text.
    static std::vector<IpAddress> GetHostAddresses(const std::string& name);
};

} // namespace engine::net
