// orv3: starts the application at the logo scene and runs it headless (or in a desktop window
// with --window), with its own backend stepped on the same thread unless --server names a
// running one.
#include "program/Options.h"
#include "program/Program.h"

#include "app/ServerConfig.h"
#include "server/backend/EmbeddedBackend.h"

#include "engine/net/Crypto.h"

#include <cstdio>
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
    // Session keys from the system's generator; tests keep the engine's seeded source.
    engine::net::Crypto::SetDeterministic(false);
    // The program's own backend, unless --server names a running one.
    Server::EmbeddedBackend backend;
    ProgramCompanion companion;
    if (!options->serverHost.empty()) {
        ServerConfig::SetOverride(
            ServerConfig::ServerData{"server", options->serverHost, std::to_string(options->serverPort)});
    } else {
        companion.start = [&](const std::string& dataDir, std::string& why) {
            return backend.Start(options->serverData.empty() ? dataDir + "/server" : options->serverData, options->seed, why);
        };
        companion.step = [&] { backend.Step(); };
        companion.stop = [&] { backend.Stop(); };
    }
    ProgramStop stop;
    int status = RunProgram(*options, log, error, &stop, &companion);
    if (status != 0) {
        std::fprintf(stderr, "orv3: %s\n", error.c_str());
        return status;
    }
    std::printf("%s\n", stop.ToString().c_str());
    return status;
}
