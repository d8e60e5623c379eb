#pragma once
// Shared set-up of the checks: a bound on input size, one headless engine for the process with
// the repository's resources mounted and a scratch data folder, and the log read per input.
#include "app/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orv3fuzz {

// Inputs above this are refused at the top of a check, so a run stays fast.
constexpr size_t kMaxInput = 64 * 1024;

inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A folder of this process, removed at exit.
inline const std::string& ScratchFolder() {
    // The exit handler runs after the string is gone, so it removes a copy of its own.
    static char removed[4096];
    static const std::string folder = [] {
        // Memory-backed where there is one: the checks write and sync files every input.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        std::string pattern = (base / "orv3fuzz-XXXXXX").string();
        if (pattern.size() >= sizeof removed || !mkdtemp(pattern.data())) std::abort();
        pattern.copy(removed, pattern.size());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        return pattern;
    }();
    return folder;
}

// The engine started once (again when a test shut it down), with TBL/ and resources/ mounted.
inline void EnsureEngine() {
    if (engine::Engine::IsStarted()) return;
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Main", [] {});
    engine::EngineConfig config;
    config.persistentDataPath = ScratchFolder() + "/data";
    std::filesystem::create_directories(config.persistentDataPath);
    engine::Engine::Start(config);
    AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR);
}

// Each input starts with an empty log and no once-only texts, so the log neither grows over a
// run nor hides a line an earlier input wrote.
inline void ClearLog() { engine::Log::Reset(); }

inline bool LoggedError() {
    for (const engine::LogEntry& entry : engine::Log::Entries())
        if (entry.level == engine::LogLevel::Error) return true;
    return false;
}

// Valid UTF-8 by the standard's table (no overlongs, surrogates or code points past U+10FFFF).
inline bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t n = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b < 0x80) n = 0;
        else if (b >= 0xC2 && b <= 0xDF) n = 1;
        else if (b == 0xE0) n = 2, lo = 0xA0;
        else if (b == 0xED) n = 2, hi = 0x9F;
        else if (b >= 0xE1 && b <= 0xEF) n = 2;
        else if (b == 0xF0) n = 3, lo = 0x90;
        else if (b == 0xF4) n = 3, hi = 0x8F;
        else if (b >= 0xF1 && b <= 0xF3) n = 3;
        else return false;
        ++i;
        for (size_t k = 0; k < n; ++k, ++i) {
            if (i >= text.size()) return false;
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < lo || c > hi) return false;
            lo = 0x80, hi = 0xBF;
        }
    }
    return true;
}

} // namespace orv3fuzz
