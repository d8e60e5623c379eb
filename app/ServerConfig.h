#pragma once
// ServerConfig: the server list of "server_config": the name of the entry to use and the
// entries (name, address, port written as text). The selected entry is the first whose type
// equals selectedConfig; it is kept once found, and searched for again while none is kept.
#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ServerConfig {
public:
    struct ServerData {
        std::string type;
        std::string serverAddress;
        std::string serverPort;
        // Both the address and the port are given.
        bool IsValid() const { return !serverAddress.empty() && !serverPort.empty(); }
        JSON_FIELDS(ServerData, type, serverAddress, serverPort)
    };

    // The entry every configuration gives as its selected one while set, for the whole process:
    // where the program's own backend listens, or its --server. None clears it.
    static void SetOverride(std::optional<ServerData> entry);
    static const std::optional<ServerData>& Override();

    // The selected entry (the override while one is set); none (and a logged line, once per
    // name) when no entry has the selected name.
    std::optional<ServerData> GetServer();
    // The first entry of that type; nothing is kept.
    std::optional<ServerData> GetServer(const std::string& name) const;
    // The address of the selected entry; empty when there is none.
    std::string GetServerIP();
    // The port of the selected entry; 0 when there is none or its port is not a decimal number
    // from 0 to 65535 (logged).
    uint16_t GetServerPort();

    const std::string& GetSelectedConfig() const { return selectedConfig; }
    void SetSelectedConfig(std::string name) { selectedConfig = std::move(name); }
    const std::vector<ServerData>& GetServerList() const { return serverList; }
    void SetServerList(std::vector<ServerData> list) { serverList = std::move(list); }

    std::string selectedConfig;
    std::vector<ServerData> serverList;
    JSON_FIELDS(ServerConfig, selectedConfig, serverList)

private:
    std::optional<ServerData> selServer;
};
