/*
 * Runs a Backend inside the program and points the client's configuration at it. Start takes the
 * selected server entry, starts the backend, then overrides the configuration with the port it
 * got. Step drives the backend and advances its clock; Stop ends it and lifts the override.
 * Without a successful Start, Step and Stop do nothing.
 */
#include "server/backend/EmbeddedBackend.h"

#include "app/ServerConfig.h"

#include "engine/core/Asset.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Server {

namespace {

// The selected entry of the built-in server configuration; none (logged) without one.
std::optional<ServerConfig::ServerData> SelectedEntry(ServerConfig& config) {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>("server_config");
    if (!text) {
        engine::Log::Error("[BACKEND] no server_config resource");
        return std::nullopt;
    }
    try {
        engine::JsonFields::FromJson(text->Text(), config);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[BACKEND] server_config could not be read: ") + e.what());
        return std::nullopt;
    }
    std::optional<ServerConfig::ServerData> entry = config.GetServer(config.selectedConfig);
    if (!entry) engine::Log::Error("[BACKEND] server_config has no server named '" + config.selectedConfig + "'");
    return entry;
}

} // namespace

bool EmbeddedBackend::Start(const std::string& dataDir, uint64_t seed, std::string& error) {
    ServerConfig config;
    const std::optional<ServerConfig::ServerData> entry = SelectedEntry(config);
    if (!entry) {
        error = "the embedded backend has no server entry to listen on";
        return false;
    }
    if (entry->serverAddress != "127.0.0.1" && entry->serverAddress != "localhost")
        engine::Log::Warning(engine::Format("[BACKEND] server '{0}' names {1}; the embedded backend listens on 127.0.0.1 only",
                                            entry->type, entry->serverAddress));
    Backend::Options options;
    options.dataDir = dataDir;
    // Port 0 lets the system pick a free port, so the real number is known only once the backend
    // has started.
    options.loginPort = 0;
    options.seed = seed;
    // The lambda holds `this`, so this object must keep its address while the backend lives. After
    // 120 steps the clock reads 2.0 seconds.
    options.clock = [this] { return static_cast<double>(steps_) * kStepSeconds; };
    backend_ = std::make_unique<Backend>(std::move(options));
    if (!backend_->Start()) {
        // The reason is copied out before the reset destroys the backend that holds it.
        error = "the embedded backend could not start: " + backend_->Failure();
        backend_.reset();
        return false;
    }
    ServerConfig::SetOverride(ServerConfig::ServerData{entry->type, "127.0.0.1", std::to_string(backend_->LoginPort())});
    engine::Log::Info(engine::Format("[BACKEND] the client's server '{0}' is 127.0.0.1:{1}", entry->type, backend_->LoginPort()));
    return true;
}

void EmbeddedBackend::Step() {
    if (!backend_) return;
    ++steps_;
    backend_->Step();
    // The pass above counts as round 0, so one step makes at most 8 passes, all at the same clock
    // time.
    for (int round = 1; round < kMaxRounds && backend_->Unread(); ++round) backend_->Step();
}

void EmbeddedBackend::Stop() {
    if (!backend_) return;
    backend_->Stop();
    backend_.reset();
    ServerConfig::SetOverride(std::nullopt);
}

} // namespace Server
