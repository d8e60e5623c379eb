#pragma once
// ServerConfig: the server list of "server_config": the name of the entry to use and the
// entries (name, address, port written as text). The entry chosen is the first whose type
// equals selectedConfig; it is remembered once found.
#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ServerConfig {
public:
    struct ServerEntry {
        std::string type;
        std::string serverAddress;
        std::string serverPort;
        JSON_FIELDS(ServerEntry, type, serverAddress, serverPort)
    };

    // The address of the chosen entry; empty when no entry has the selected name.
    std::string GetServerIP();
    // The port of the chosen entry; 0 when no entry has the selected name or its port is not
    // a 16-bit number (logged).
    uint16_t GetServerPort();

    std::string selectedConfig;
    std::vector<ServerEntry> serverList;
    JSON_FIELDS(ServerConfig, selectedConfig, serverList)

private:
    const ServerEntry* Selected();
    std::optional<size_t> selected_;
};
