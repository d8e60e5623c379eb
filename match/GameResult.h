#pragma once
// Match::GameResult: the result of a finished match, handed back to the mode scenes.
namespace Match {

class GameResult {
public:
    void Clear() {}
};

} // namespace Match
