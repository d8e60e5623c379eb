#pragma once
// Server::ProfileService: the account's name (7019), nation (7021), profile picture (7023) and
// club (7029) changes, decided by ProfileRules and stored before the answer goes out.
// Rules: server/README.md.

namespace Server {

class Backend;

class ProfileService {
public:
    static void Register(Backend& backend);
};

} // namespace Server
