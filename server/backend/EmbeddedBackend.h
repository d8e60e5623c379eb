#pragma once
// Server::EmbeddedBackend: the backend inside orv3, on loopback only and on free ports, never the
// selected entry's port of "server_config": a client of another program on this machine, sent to
// that port, must not reach this one's backend. The client's configuration is pointed at the
// login port it listens on, under the selected entry's name. Its clock counts its steps (one per frame of the program), so a headless run
// repeats byte for byte for a seed.
#include "server/backend/Backend.h"

#include <memory>
#include <string>

namespace Server {

class EmbeddedBackend {
public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    // Rounds of one step while a link still has unread bytes.
    static constexpr int kMaxRounds = 8;

    // False (logged, `error` set) when it cannot start.
    bool Start(const std::string& dataDir, uint64_t seed, std::string& error);
    // The servers' pass, repeated (bounded) while a link has bytes it has not read.
    void Step();
    void Stop();
    Backend* backend() { return backend_.get(); }

private:
    std::unique_ptr<Backend> backend_;
    long long steps_ = 0;
};

} // namespace Server
