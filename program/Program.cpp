#include "program/Program.h"

#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/SceneDump.h"
#include "program/InputScript.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

std::string DefaultDataDir() {
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/orv3";
}

std::string LanguageName(const std::string& code) {
    if (code == "ko") return "Korean";
    if (code == "ja") return "Japanese";
    if (code == "zh") return "Chinese";
    if (code == "es") return "Spanish";
    return "English";
}

const char* LevelTag(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Info: return "I";
    case engine::LogLevel::Warning: return "W";
    case engine::LogLevel::Error: return "E";
    }
    return "?";
}

} // namespace

int RunProgram(const ProgramOptions& options, std::ostream* log, std::string& error) {
    std::optional<InputScript> script;
    if (!options.inputFile.empty()) {
        std::string text;
        try {
            text = engine::Fs::ReadAllText(options.inputFile);
        } catch (const std::exception& e) {
            error = std::string("cannot read input script: ") + e.what();
            return 2;
        }
        script = InputScript::Parse(text, error);
        if (!script) return 2;
    }

    engine::EngineConfig config;
    config.seed = options.seed;
    config.screenWidth = config.displayWidth = options.screenWidth;
    config.screenHeight = config.displayHeight = options.screenHeight;
    config.persistentDataPath = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    config.realtime = options.realtime;
    if (!options.lang.empty()) config.systemLanguage = LanguageName(options.lang);
    try {
        engine::Fs::CreateDirectory(config.persistentDataPath);
    } catch (const std::exception& e) {
        error = std::string("cannot create data folder: ") + e.what();
        return 2;
    }

    int sink = 0;
    if (log)
        sink = engine::Log::AddSink(
            [log](const engine::LogEntry& e) { *log << '[' << LevelTag(e.level) << "] " << e.text << '\n'; }, true);

    RegisterGameScenes();
    engine::Engine::Start(config);

    const double frameLength = config.frameLength;
    long long frameLimit = options.frames ? *options.frames : -1;
    double secondsLimit = options.seconds ? *options.seconds : -1;
    if (!options.frames && !options.seconds && !options.realtime) secondsLimit = 600;

    long long frames = 0;
    std::string lastUi;
    while (!engine::Engine::Finished()) {
        if (frameLimit >= 0 && frames >= frameLimit) break;
        if (secondsLimit >= 0 && static_cast<double>(frames) * frameLength >= secondsLimit - 1e-9) break;
        if (script) script->InjectDue(engine::TimeControl::UnscaledTimeDouble());
        engine::Engine::Frame();
        ++frames;
        if (options.dumpUi) {
            std::string ui = engine::SceneDump::DumpVisibleUi();
            if (ui != lastUi) {
                std::fprintf(stdout, "--- ui at frame %lld\n%s", frames, ui.c_str());
                lastUi = std::move(ui);
            }
        }
    }
    engine::Engine::Shutdown();
    if (log) {
        engine::Log::RemoveSink(sink);
        log->flush();
    }
    return 0;
}
