#pragma once
// Server::Session: one game-server link and the account signed in on it (0 before sign-in).
#include <array>
#include <cstdint>

namespace Server {

class Session {
public:
    int link = 0;
    // The signed-in account; 0 until the sign-in succeeds.
    int32_t account = 0;
    // The SHA-256 of the device id the link signed in with; set by the account login, also when
    // it found no account yet (the account create then uses it).
    std::array<uint8_t, 32> deviceHash{};
    bool hasDevice = false;

    bool SignedIn() const { return account != 0; }
};

} // namespace Server
