// orv3: starts the application at the logo scene and runs it headless.
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "program/InputScript.h"
#include "program/Options.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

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

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ParseProgramOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "orv3: %s\n%s", error.c_str(), ProgramUsage().c_str());
        return 2;
    }
    ProgramOptions options = *parsed;
    if (options.help) {
        std::fputs(ProgramUsage().c_str(), stdout);
        return 0;
    }

    std::optional<InputScript> script;
    if (!options.inputFile.empty()) {
        std::string text;
        try {
            text = engine::Fs::ReadAllText(options.inputFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orv3: cannot read input script: %s\n", e.what());
            return 2;
        }
        script = InputScript::Parse(text, error);
        if (!script) {
            std::fprintf(stderr, "orv3: %s\n", error.c_str());
            return 2;
        }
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
        std::fprintf(stderr, "orv3: cannot create data folder: %s\n", e.what());
        return 2;
    }

    // The device log: every line, also those the game's log switch silences.
    std::ofstream logFile;
    if (!options.logTarget.empty()) {
        if (options.logTarget != "-") {
            logFile.open(options.logTarget, std::ios::out | std::ios::trunc);
            if (!logFile) {
                std::fprintf(stderr, "orv3: cannot open log file '%s'\n", options.logTarget.c_str());
                return 2;
            }
        }
        engine::Log::AddSink(
            [&](const engine::LogEntry& e) {
                std::ostream& out = logFile.is_open() ? static_cast<std::ostream&>(logFile) : std::cerr;
                out << '[' << LevelTag(e.level) << "] " << e.text << '\n';
            },
            true);
    }

    RegisterGameScenes();
    engine::Engine::Start(config);

    const double frameLength = config.frameLength;
    long long frameLimit = -1;
    if (options.frames) frameLimit = *options.frames;
    double secondsLimit = -1;
    if (options.seconds) secondsLimit = *options.seconds;
    if (!options.frames && !options.seconds && !options.realtime) secondsLimit = 600;

    long long frames = 0;
    while (!engine::Engine::Finished()) {
        if (frameLimit >= 0 && frames >= frameLimit) break;
        if (secondsLimit >= 0 && static_cast<double>(frames) * frameLength >= secondsLimit - 1e-9) break;
        if (script) script->InjectDue(engine::TimeControl::UnscaledTimeDouble());
        engine::Engine::Frame();
        ++frames;
    }
    engine::Engine::Shutdown();
    if (logFile.is_open()) logFile.flush();
    return 0;
}
