/*
 * Picks the server entry in use and reads its address and port. The process-wide override wins,
 * then the entry kept in the instance, then a search of the list by name. The address and port
 * getters both go through that choice.
 */
#include "app/ServerConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace {

// The static is built at first use, so it is ready even for a call made during static
// initialization.
std::optional<ServerConfig::ServerData>& OverrideEntry() {
    static std::optional<ServerConfig::ServerData> entry;
    return entry;
}

} // namespace

void ServerConfig::SetOverride(std::optional<ServerData> entry) { OverrideEntry() = std::move(entry); }

const std::optional<ServerConfig::ServerData>& ServerConfig::Override() { return OverrideEntry(); }

std::optional<ServerConfig::ServerData> ServerConfig::GetServer() {
    // Tested before the kept entry and never stored in it, so clearing the override brings the
    // list's entry back.
    if (OverrideEntry()) return OverrideEntry();
    if (!selServer) {
        selServer = GetServer(selectedConfig);
        if (!selServer)
            engine::Log::ErrorOnce(engine::Format("[CONFIG] server_config has no server named '{0}'", selectedConfig));
    }
    return selServer;
}

std::optional<ServerConfig::ServerData> ServerConfig::GetServer(const std::string& name) const {
    for (const ServerData& entry : serverList)
        if (entry.type == name) return entry;
    return std::nullopt;
}

std::string ServerConfig::GetServerIP() {
    std::optional<ServerData> entry = GetServer();
    return entry ? entry->serverAddress : std::string();
}

uint16_t ServerConfig::GetServerPort() {
    std::optional<ServerData> entry = GetServer();
    if (!entry) return 0;
    uint16_t port = 0;
    if (!engine::TryParseUInt16(entry->serverPort, port)) {
        engine::Log::ErrorOnce(engine::Format("[CONFIG] server({0}) port '{1}' is not a port number", entry->type,
                                              entry->serverPort));
        return 0;
    }
    return port;
}
