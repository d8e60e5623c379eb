// The batting order a network match's relay is given names each batter by the card TID the match
// entry gives the clients, so the runners and batters it reports are cards the clients' teams hold
// (a card's store uid is no id a client knows).
#include "server/match/ComputerMatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Server::ComputerMatch;

ComputerMatch::Player Card(int32_t uid, int32_t tid, uint8_t batterIdx, uint8_t pitcherIdx = 255) {
    ComputerMatch::Player p;
    p.uid = uid;
    p.tid = tid;
    p.batterIdx = batterIdx;
    p.pitcherIdx = pitcherIdx;
    return p;
}

TEST(RelayLineup, TheBattingOrderNamesTheEntrysCardTIDs) {
    struct Case {
        const char* what;
        int batters;  // batting indices 0 .. batters - 1, in reverse store order
        std::vector<int32_t> order;
    };
    const Case cases[] = {
        {"nine batters with a designated hitter", 9,
         {2401009, 2401008, 2401007, 2401006, 2401005, 2401004, 2401003, 2401002, 2401001}},
        {"eight batters: the starter ninth", 8,
         {2401008, 2401007, 2401006, 2401005, 2401004, 2401003, 2401002, 2401001, 2401031}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerMatch::Side side;
        side.starter = 1;
        // Store uids 1, 2, ... never equal to the card TIDs.
        for (int i = 0; i < c.batters; ++i)
            side.players.push_back(Card(i + 1, 2401001 + i, static_cast<uint8_t>(c.batters - 1 - i)));
        side.players.push_back(Card(30, 2401030, 255, 0));
        side.players.push_back(Card(31, 2401031, 255, 1));
        EXPECT_EQ(ComputerMatch::BattingOrder(side), c.order);
    }
}

} // namespace
