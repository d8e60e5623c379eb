#pragma once
// The ranking battle's information (7311/7312) on the backend's calendar, with its listed
// entries (the user left out: the game adds its own) and, in the reward period, the season's
// rank reward paid once; and the event part of the game-info sync.
namespace Server {

class Backend;

class RankingService {
public:
    static void Register(Backend& backend);
};

} // namespace Server
