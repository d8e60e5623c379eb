#include "app/ServerConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"

const ServerConfig::ServerEntry* ServerConfig::Selected() {
    if (!selected_) {
        for (size_t i = 0; i < serverList.size(); ++i)
            if (serverList[i].type == selectedConfig) {
                selected_ = i;
                break;
            }
    }
    if (!selected_ || *selected_ >= serverList.size()) return nullptr;
    return &serverList[*selected_];
}

std::string ServerConfig::GetServerIP() {
    const ServerEntry* entry = Selected();
    return entry ? entry->serverAddress : std::string();
}

uint16_t ServerConfig::GetServerPort() {
    const ServerEntry* entry = Selected();
    if (!entry) return 0;
    uint16_t port = 0;
    if (!engine::TryParseUInt16(entry->serverPort, port)) {
        engine::Log::Error(engine::Format("[CONFIG] server({0}) port '{1}' is not a port number", entry->type,
                                          entry->serverPort));
        return 0;
    }
    return port;
}
