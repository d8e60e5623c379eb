#pragma once
// Match::GameReward: the reward of a finished match, handed back to the mode scenes.
namespace Match {

class GameReward {
public:
    void Clear() {}
};

} // namespace Match
