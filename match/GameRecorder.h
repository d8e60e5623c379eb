#pragma once
// Match::GameRecorder: the single entry for the statistics of a match; its static events reach
// the players' recorders.
#include <cstdint>
#include <memory>

namespace Match {

class GameManager;
class Player;

class GameRecorder {
public:
    // A substitution: the incoming player enters the match in the outgoing one's place, as a
    // batter or, for a pitcher, from that inning on. Needs both players with recorders.
    static void OnChangePlayer(const std::shared_ptr<Player>& inPlayer, const std::shared_ptr<Player>& outPlayer,
                               bool isBatter, uint8_t enterInning);

    static inline GameManager* gameMgr = nullptr;
};

} // namespace Match
