#pragma once
// Net::GProtocol: the request and notice writers of the game and match servers. Until the links
// carry them, each writer records the message it would send.
#include "match/game/MatchStatus.h"
#include "net/SERVER_TYPE.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Net {

class GProtocol {
public:
    GProtocol() = delete;

    // One message as it would go out: the server kind, its id, its name and its values.
    class Sent {
    public:
        SERVER_TYPE server = SERVER_TYPE::SERVER_MAX;
        int32_t id = 0;
        std::string name;
        std::vector<int64_t> values;
        bool operator==(const Sent&) const = default;
    };

    // N_MATCH_STATUS (10027) to the match server.
    static void OnSend_N_MATCH_STATUS(Match::MatchStatus status);
    // N_ACCOUNT_INGAME_QUIT (7017) to the game server.
    static void OnSend_N_ACCOUNT_INGAME_QUIT();

    static void Record(Sent message);
    // The messages recorded, oldest first; Reset forgets them.
    static const std::vector<Sent>& sent();
    static void Reset();
};

} // namespace Net
