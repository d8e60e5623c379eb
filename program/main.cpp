// orv3: starts the application at the logo scene and runs it headless.
#include "program/Options.h"
#include "program/Program.h"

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
    // Session keys from the system's generator; tests keep the engine's seeded source.
    engine::net::Crypto::SetDeterministic(false);
    ProgramStop stop;
    int status = RunProgram(*options, log, error, &stop);
    if (status != 0) {
        std::fprintf(stderr, "orv3: %s\n", error.c_str());
        return status;
    }
    std::printf("%s\n", stop.ToString().c_str());
    return status;
}
