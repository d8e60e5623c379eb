/*
 * Builds batting orders and writes the players, changes and records of a match into a packet. A
 * written list is a count byte followed by its entries, so count and entries are held to the same
 * limit. WriteResultLists joins the parts: it applies each side's changes through Placed and then
 * writes everything in one fixed order.
 */
#include "server/match/MatchLists.h"

#include <algorithm>

namespace Server::MatchLists {

namespace {

// Clamps instead of wrapping: 300 entries give 255, where a bare cast would give 44 and disagree
// with the entries written.
uint8_t Byte(size_t n) { return static_cast<uint8_t>(std::min<size_t>(n, kListMax)); }

} // namespace

std::vector<int32_t> BattingOrder(const std::vector<MatchPlayer>& players, uint8_t starter) {
    std::vector<int32_t> order(9, 0);
    for (const MatchPlayer& p : players) {
        // Places count from 0, and 255 means none. The starter takes slot 8 only while it is
        // empty, and a batter with index 8 met later overwrites him. Unfilled slots stay 0.
        if (p.batterIdx <= 8) order[p.batterIdx] = p.tid;
        else if (p.pitcherIdx == starter && order[8] == 0) order[8] = p.tid;
    }
    return order;
}

void WriteRecords(Net::PacketWriter& w, const std::vector<MatchRecord>& all, int side, bool pitcher) {
    std::vector<const MatchRecord*> list;
    for (const auto& rec : all)
        if (rec.side == side && rec.pitcher == pitcher) list.push_back(&rec);
    if (list.size() > kListMax) list.resize(kListMax);
    w.Serialize(Byte(list.size()));
    for (const auto* rec : list) {
        w.Serialize(rec->card);
        w.Serialize(rec->type);
        w.Serialize(rec->value);
    }
}

void WriteChanges(Net::PacketWriter& w, const std::vector<MatchChange>& all, int side) {
    std::vector<const MatchChange*> list;
    for (const auto& c : all)
        if (c.side == side) list.push_back(&c);
    if (list.size() > kListMax) list.resize(kListMax);
    w.Serialize(Byte(list.size()));
    for (const auto* c : list) {
        w.Serialize(c->seq);
        w.Serialize(c->inning);
        w.Serialize(c->out);
        w.Serialize(c->in);
    }
}

std::vector<MatchPlayer> Placed(const std::vector<MatchPlayer>& players, const std::vector<MatchChange>& changes, int side) {
    // Changes apply in order on a copy, so they can chain: if B replaces A and then C replaces B,
    // C ends with A's place.
    std::vector<MatchPlayer> placed = players;
    for (const auto& c : changes) {
        if (c.side != side) continue;
        auto out = std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.tid == c.out; });
        auto in = std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.tid == c.in; });
        if (out == placed.end() || in == placed.end()) continue;
        // All four fields are swapped together: a batter at 3 replaced by a card at 255 leaves
        // them at 255 and 3.
        std::swap(in->pitcherPos, out->pitcherPos);
        std::swap(in->pitcherIdx, out->pitcherIdx);
        std::swap(in->batterPos, out->batterPos);
        std::swap(in->batterIdx, out->batterIdx);
    }
    return placed;
}

void WriteResultLists(Net::PacketWriter& w, const std::array<std::vector<MatchPlayer>, 2>& players,
                      const std::vector<MatchChange>& changes, const std::vector<MatchRecord>& records) {
    for (int side = 0; side < 2; ++side) {
        const std::vector<MatchPlayer> placed = Placed(players[static_cast<size_t>(side)], changes, side);
        w.Serialize(Byte(placed.size()));
        for (size_t i = 0; i < placed.size() && i < kListMax; ++i) {
            w.Serialize(placed[i].tid);
            for (uint8_t v : {placed[i].pitcherPos, placed[i].pitcherIdx, placed[i].batterPos, placed[i].batterIdx}) w.Serialize(v);
        }
    }
    WriteChanges(w, changes, 0);
    WriteChanges(w, changes, 1);
    WriteRecords(w, records, 0, true);
    WriteRecords(w, records, 0, false);
    WriteRecords(w, records, 1, true);
    WriteRecords(w, records, 1, false);
}

} // namespace Server::MatchLists
