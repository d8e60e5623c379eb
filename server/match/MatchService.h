#pragma once
// Server::MatchService: the users' queue on the game server and their matches on the match
// server. Users queued for the network ranking battle (7305) are paired two by two per event;
// both get E_MATCH_MATCHING (7213) naming the match and the match server, which then seats only
// those two (R_USER_JOIN). A cancel (7307) or a lost game link takes a user out of the queue.
// Each pairing is stored as a match row, closed at the end with both users' rewards. A user who
// left a match still played is told to continue it (7306 code 1, then 7309/7310 name it again).
// Rules: server/README.md.
#include <cstdint>

namespace Server {

class Backend;

class MatchService {
public:
    static void Register(Backend& backend);

    // The byte results of the queue answers.
    static constexpr uint8_t kQueued = 0;
    static constexpr uint8_t kNotQueued = 1;  // a cancel without a queue
    static constexpr uint8_t kBadMode = 2;    // a queue of another mode than the network ranking battle
    static constexpr uint8_t kContinued = 1;  // the user has a match to continue: no queue
    static constexpr uint8_t kNoTicket = 4;   // a ranking battle without its ticket
};

} // namespace Server
