#pragma once
// LeagueInfo: a remaining contract count and a break flag.
#include <cstdint>

class LeagueInfo {
public:
    LeagueInfo() = default;
    LeagueInfo(int32_t remain, int32_t breakFlag) : reaminContract(remain), isBreak(breakFlag) {}

    void Clear() {
        reaminContract = 0;
        isBreak = 0;
    }
    int32_t ReaminContract() const { return reaminContract; }
    int32_t IsBreak() const { return isBreak; }

    int32_t reaminContract = 0;
    int32_t isBreak = 0;
};
