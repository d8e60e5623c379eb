#pragma once
// A headless engine started once (again after another user of the process stopped it), and for
// the resource readers the input registered as a text resource at one path, so each input
// replaces the last and its converted asset.
#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orv3fuzz {

inline void EngineReady() {
    if (engine::Engine::IsStarted()) return;
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Main", [] {});
    engine::Engine::Start(engine::EngineConfig{});
}

// The input as the text file `name` at "fuzz/<name>"; its path.
inline std::string PutText(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = "fuzz/" + name;
    engine::Resources::Register(path, std::make_unique<engine::TextAsset>(name, std::string(reinterpret_cast<const char*>(data), size)));
    return path;
}

inline int ErrorLines() {
    int n = 0;
    for (const engine::LogEntry& entry : engine::Log::Entries()) n += entry.level == engine::LogLevel::Error;
    return n;
}

} // namespace orv3fuzz
