#pragma once
// The command line of orv3-server.
#include "server/backend/Backend.h"

#include <optional>
#include <string>
#include <vector>

namespace Server {

struct ServerOptions {
    // dataDir defaults to ~/.local/share/orv3/server, the embedded backend's folder of orv3.
    Backend::Options backend;
    double seconds = -1;  // below 0: until stopped
    // Programs paced frame by frame through the backend (server/Lockstep.h); 0: none.
    int lockstepSeats = 0;
    bool help = false;
};

// Parses the arguments; on failure nothing, with `error` a one-line message.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error);
std::string ServerUsage();

} // namespace Server
