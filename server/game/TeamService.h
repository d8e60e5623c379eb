#pragma once
// Server::TeamService: the game server's club and card requests: club creation (7100), lineup
// swap (7102), batting order (7104), position swap (7106), level-up (7108), rank-up (7110), lock
// (7112), automatic lineup (7114), release (7116), inventory extension (7118) and the cards'
// career records (7120). Each request of the session's account is decided by TeamRules on the
// stored rows (the account's team kept by the backend's TeamCache after its first request); what
// changed is stored before the answer goes out, and a refused request stores nothing. Rules:
// server/README.md.

namespace Server {

class Backend;

class TeamService {
public:
    static void Register(Backend& backend);
};

} // namespace Server
