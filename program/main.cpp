// orv3: starts the application at the logo scene and runs it headless (or in a desktop window
// with --window), with its own backend stepped on the same thread unless --server names a
// running one.
#include "program/Options.h"
#include "program/Program.h"

#include "app/ServerConfig.h"
#include "server/Lockstep.h"
#include "server/backend/EmbeddedBackend.h"

#include "engine/core/Log.h"
#include "engine/net/Crypto.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseProgramOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "orv3: %s\n%s", error.c_str(), ProgramUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ProgramUsage().c_str(), stdout);
        return 0;
    }
    std::ofstream file;
    std::ostream* log = nullptr;
    if (options->logTarget == "-") {
        log = &std::cerr;
    } else if (!options->logTarget.empty()) {
        file.open(options->logTarget, std::ios::out | std::ios::trunc);
        if (!file) {
            std::fprintf(stderr, "orv3: cannot open log file '%s'\n", options->logTarget.c_str());
            return 2;
        }
        log = &file;
    }
    SetDefaultResourceRoot(ORV3_SOURCE_DIR);
#ifdef ORV3_WINDOW_MODULE
    SetDefaultWindowModule(ORV3_WINDOW_MODULE);
#endif
    // Headless on its own backend without --input the program plays the shipped road, as a new
    // device: without --data-dir in a fresh folder, removed at the end.
    std::string freshData;
    if (options->inputFile.empty() && options->serverHost.empty() && !options->window && !options->realtime) {
        options->inputFile = ShippedInputScript();
        if (!options->inputFile.empty() && options->dataDir.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "orv3-road-XXXXXX").string();
            if (!mkdtemp(pattern.data())) {
                std::fprintf(stderr, "orv3: cannot make a fresh data folder in %s\n", pattern.c_str());
                return 2;
            }
            freshData = options->dataDir = pattern;
        }
    }
    // Session keys from the system's generator; tests keep the engine's seeded source.
    engine::net::Crypto::SetDeterministic(false);
    // The program's own backend, unless --server names a running one.
    Server::EmbeddedBackend backend;
    ProgramCompanion companion;
    // In a lockstep the program runs a frame only on the server's go, with what the server sent
    // before it readable, and reports what it sent after: the two programs of a match and their
    // backend take turns, each message read in the same frame every run (server/Lockstep.h).
    Server::LockstepClient lockstep;
    auto unpaced = [&](const std::string& why) {
        engine::Log::Error("[LOCKSTEP] " + why + "; the run goes on unpaced");
    };
    if (!options->serverHost.empty()) {
        ServerConfig::SetOverride(
            ServerConfig::ServerData{"server", options->serverHost, std::to_string(options->serverPort)});
        if (options->lockstepPort) {
            companion.start = [&](const std::string&, std::string& why) {
                if (!lockstep.Connect(options->serverHost, options->lockstepPort, options->seat, why)) return false;
                std::string late;
                if (!lockstep.AwaitGo(late)) unpaced(late);
                return true;
            };
            companion.step = [&] {
                std::string why;
                if (lockstep.Connected() && !(lockstep.Done(why) && lockstep.AwaitGo(why))) unpaced(why);
            };
            companion.stop = [&] { lockstep.Bye(); };
        }
    } else {
        companion.start = [&](const std::string& dataDir, std::string& why) {
            return backend.Start(options->serverData.empty() ? dataDir + "/server" : options->serverData, options->seed, why);
        };
        companion.step = [&] { backend.Step(); };
        companion.stop = [&] { backend.Stop(); };
    }
    ProgramStop stop;
    int status = RunProgram(*options, log, error, &stop, &companion, &std::cout);
    if (!freshData.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(freshData, ec);
    }
    if (status != 0) {
        std::fprintf(stderr, "orv3: %s\n", error.c_str());
        return status;
    }
    std::cout << stop.ToString() << std::endl;
    return status;
}
