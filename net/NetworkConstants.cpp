/*
 * Chooses the identifier put into connect packets: the configured text unless it is empty, else
 * the built-in default, and turns it into a GUID, so malformed text falls back to the default
 * instead of failing the connect.
 */
#include "net/NetworkConstants.h"

#include "app/AppConfig.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

std::string NetworkConstants::ConnectUUID() {
    const std::string& setting = AppConfig::appConfigData().connectUUID;
    return setting.empty() ? kDefaultConnectUUID : setting;
}

engine::Guid NetworkConstants::ConnectGuid() {
    const std::string text = ConnectUUID();
    try {
        return engine::Guid::Parse(text);
    } catch (const engine::FormatException&) {
        engine::Log::ErrorOnce("#Network connectUUID \"" + text + "\" is not a GUID; the built-in one is used");
        return engine::Guid::Parse(kDefaultConnectUUID);
    }
}
