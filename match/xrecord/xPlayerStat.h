#pragma once
// Match::xPlayerStat: the added stats of one stat layer of a card: the layer key and ten stats
// by PlayerStat.
#include <string>
#include <vector>

namespace Match {

class xPlayerStat {
public:
    xPlayerStat() = default;
    explicit xPlayerStat(int layerKey) : key(layerKey), addStats(10, 0) {}

    // A type outside the ten slots reads 0 and is not written.
    int Get(int type) const;
    void Set(int type, int value);
    int operator[](int type) const { return Get(type); }
    // The slot count; 0 without slots.
    int Length() const { return static_cast<int>(addStats.size()); }
    std::string ToString() const { return {}; }

    int key = 0;
    std::vector<int> addStats;
};

} // namespace Match
