#pragma once
// Match::ScoreInfo: one side's runs per inning, in the order innings were first written; an inning
// has at most one entry and an inning without one counts 0.
#include <cstdint>
#include <vector>

namespace Match {

class ScoreInfo {
public:
    class InningScore {
    public:
        int32_t inning = 0;
        int32_t score = 0;
    };

    // Room for at least one inning.
    explicit ScoreInfo(int capacity = 12);

    void SetInningScore(int inning, int score);
    void AddInningScore(int inning, int score);
    int GetInningScore(int inning) const;
    int GetTotalScore() const;
    // The entry of that inning, or none.
    InningScore* FindScoreInfo(int inning);
    const InningScore* FindScoreInfo(int inning) const;
    ScoreInfo Clone() const { return *this; }

    std::vector<InningScore> scores;
};

} // namespace Match
