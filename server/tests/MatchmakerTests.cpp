// Who plays whom: a computer opponent of the matching table's tier at once; users queued for the
// network ranking battle paired two by two per event, in the order they came; cancels.
#include "server/match/Matchmaker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Server::Matchmaker;

TEST(MatchmakerTest, AComputerOpponentHasTheTierTheTableGives) {
    int32_t next = 100;
    Matchmaker maker({{1, 1, 1, 2}, {1, 2, 2, 1}, {1, 1, 9, 9}}, [&] { return next++; });
    struct Case {
        int grade, level;
        bool found;
        int opponentGrade, opponentLevel;
    };
    const Case cases[] = {{1, 1, true, 1, 2}, {1, 2, true, 2, 1}, {3, 1, false, 0, 0}};
    for (const Case& c : cases) {
        const auto pairing = maker.AgainstComputer(7, 0, c.grade, c.level);
        ASSERT_EQ(pairing.has_value(), c.found) << c.grade << "-" << c.level;
        if (!pairing) continue;
        EXPECT_EQ(pairing->accounts, (std::array<int32_t, 2>{7, 0}));
        EXPECT_EQ(pairing->opponentGrade, c.opponentGrade);
        EXPECT_EQ(pairing->opponentLevel, c.opponentLevel);
    }
    EXPECT_EQ(next, 102);
    EXPECT_FALSE(maker.Queued(7));
}

TEST(MatchmakerTest, TheFirstTwoQueuedForOneEventArePaired) {
    int32_t next = 1;
    Matchmaker maker({}, [&] { return next++; });
    struct Step {
        const char* what;
        int32_t account;
        int event;   // -1: cancel
        bool result;  // paired (queue) or was queued (cancel)
        std::array<int32_t, 2> accounts;
    };
    const Step steps[] = {
        {"first user waits", 1, 5, false, {}},
        {"a user of another event waits", 2, 6, false, {}},
        {"the same user again changes nothing", 1, 5, false, {}},
        {"a second user of the event: paired, the first away", 3, 5, true, {1, 3}},
        {"the next waits again", 4, 5, false, {}},
        {"he cancels", 4, -1, true, {}},
        {"a cancel when not queued", 4, -1, false, {}},
        {"a new user then waits", 5, 5, false, {}},
        {"the other event's pair", 6, 6, true, {2, 6}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.event < 0) {
            EXPECT_EQ(maker.Cancel(s.account), s.result);
            EXPECT_FALSE(maker.Queued(s.account));
            continue;
        }
        const auto pairing = maker.Queue(s.account, s.event);
        ASSERT_EQ(pairing.has_value(), s.result);
        if (pairing) {
            EXPECT_EQ(pairing->accounts, s.accounts);
            EXPECT_EQ(pairing->event, s.event);
            for (int32_t account : s.accounts) EXPECT_FALSE(maker.Queued(account));
        } else {
            EXPECT_TRUE(maker.Queued(s.account));
        }
    }
    EXPECT_EQ(next, 3);
    EXPECT_TRUE(maker.Queued(5));
}

} // namespace
