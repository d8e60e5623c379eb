// orv3-server: the match relay on the loopback address, stepped without threads.
//   orv3-server [--port N] [--seconds S]
// Port 0 (the default) picks a free port; the chosen one is printed. Without --seconds it runs
// until it is stopped.
#include "server/MatchRelay.h"
#include "server/ServerHost.h"

#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    int port = 0;
    double seconds = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "orv3-server: unknown argument %s\nusage: orv3-server [--port N] [--seconds S]\n", arg.c_str());
            return 2;
        }
    }
    Server::ServerHost host(port);
    Server::MatchRelay relay(host);
    if (!host.Start()) {
        std::fprintf(stderr, "orv3-server: cannot listen on port %d\n", port);
        return 1;
    }
    std::printf("orv3-server listening on 127.0.0.1:%d\n", host.Port());
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    while (seconds < 0 || std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}
