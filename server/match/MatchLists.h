#pragma once
// The players, substitutions and records a match's entry (10006) and result (10075) carry, and
// their writers in the client's readers' layouts; the computer match and the network match's
// relay both write them.
#include "net/PacketWriter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Server {

// One player of a side as the match entry names him.
class MatchPlayer {
public:
    int32_t uid = 0;  // 0 for the computer's players
    int32_t tid = 0;
    uint8_t pitcherPos = 13;
    uint8_t pitcherIdx = 255;
    uint8_t batterPos = 13;
    uint8_t batterIdx = 255;
    uint8_t rank = 1;
    uint8_t level = 1;
    std::array<uint8_t, 10> stats{};
};

// One record value of a card: BatterRecord::Type or PitcherRecord::Type.
class MatchRecord {
public:
    int side = 0;
    bool pitcher = false;
    int32_t card = 0;
    uint8_t type = 0;
    uint8_t value = 0;
    bool operator==(const MatchRecord&) const = default;
};

class MatchChange {
public:
    int side = 0;
    int32_t seq = 0;
    uint8_t inning = 0;
    int32_t out = 0;
    int32_t in = 0;
    bool operator==(const MatchChange&) const = default;
};

namespace MatchLists {

// Lists are counted in a byte: at most this many entries.
constexpr size_t kListMax = 255;

// The side's records of one kind (at most 255): count, then card, type, value each.
// The batting order by card TID, as the clients name the players; without a designated hitter
// the starter bats ninth.
std::vector<int32_t> BattingOrder(const std::vector<MatchPlayer>& players, uint8_t starter);
void WriteRecords(Net::PacketWriter& w, const std::vector<MatchRecord>& all, int side, bool pitcher);
// The side's substitutions (at most 255): count, then sequence, inning, out, in each.
void WriteChanges(Net::PacketWriter& w, const std::vector<MatchChange>& all, int side);
// The side's players with its substitutions applied: the incoming card takes the places of the
// outgoing one, which keeps none.
std::vector<MatchPlayer> Placed(const std::vector<MatchPlayer>& players, const std::vector<MatchChange>& changes, int side);
// The result's lists: each side's players placed (away first), the changes, then the pitcher and
// batter records of away and of home.
void WriteResultLists(Net::PacketWriter& w, const std::array<std::vector<MatchPlayer>, 2>& players,
                      const std::vector<MatchChange>& changes, const std::vector<MatchRecord>& records);

} // namespace MatchLists

} // namespace Server
