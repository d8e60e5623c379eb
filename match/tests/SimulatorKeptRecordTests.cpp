// What the match keeper holds after whole simulated matches: each card and counter of a side once,
// with the value the player's recorder has at the end.
#include "match/records/GameRecorder.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "net/GameKeeper.h"
#include "testing/SimulatedGameFixture.h"

#include <set>
#include <utility>

namespace {

// Linear search that returns the first recorder with the card, or nullptr when none has it. The
// pointer is borrowed from the team recorder and must not outlive it.
const Match::PlayerRecorder* RecorderOf(const Match::TeamRecorder& team, int32_t cardTID) {
    for (const auto& recorder : team.playerRecorders)
        if (recorder->cardTID == cardTID) return recorder;
    return nullptr;
}

// Type is the counter enum of one record kind. Read takes a recorder and a counter and returns the
// value to compare, so one check serves batters, pitchers and streaks.
template <class Type, class Read>
void ExpectKept(const Match::GameKeeper::EntryList<Type>& list, const Match::TeamRecorder& team, Read read) {
    std::set<std::pair<int32_t, int>> seen;
    for (const auto& entry : list) {
        SCOPED_TRACE(testing::Message() << "card " << entry.cardTID << ", counter " << static_cast<int>(entry.type));
        // insert reports false in second when the pair of card and counter is already in the set,
        // which is how a duplicate entry shows.
        EXPECT_TRUE(seen.insert({entry.cardTID, static_cast<int>(entry.type)}).second) << "held twice";
        const Match::PlayerRecorder* recorder = RecorderOf(team, entry.cardTID);
        // A failed ASSERT leaves only this function, so the caller still goes on to its other
        // lists.
        ASSERT_NE(recorder, nullptr);
        EXPECT_EQ(entry.value, read(*recorder, entry.type));
    }
}

class SimulatorKeptRecordTest : public match_test::SimulatedGameTest {};

TEST_F(SimulatorKeptRecordTest, TheKeeperHoldsEachCounterOnceWithItsRecordersLastValue) {
    const struct {
        int away, home;
        uint64_t seed;
    } matches[] = {{3, 4, 11}, {1, 30, 5}, {17, 8, 23}};
    for (const auto& m : matches) {
        SCOPED_TRACE(testing::Message() << m.away << " at " << m.home);
        StartGame(m.away, m.home, m.seed);
        ASSERT_FALSE(HasFatalFailure());
        PlayGame();
        ASSERT_TRUE(info().IsGameEnd());
        const Match::GameKeeper& keeper = *gm->gameKeeper;
        const Match::GameRecorder& recorder = *gm->gameRecorder;
        // Each keeper side is paired with the recorder of the same side; crossing them would look
        // the cards up in the wrong team.
        for (const auto& [data, team] : {std::pair{&keeper.awayData, recorder.awayTeam.get()},
                                         std::pair{&keeper.homeData, recorder.homeTeam.get()}}) {
            ASSERT_NE(team, nullptr);
            // Without these two checks an empty list would pass ExpectKept without comparing
            // anything.
            EXPECT_FALSE(data->batters.empty());
            EXPECT_FALSE(data->pitchers.empty());
            ExpectKept(data->batters, *team,
                       [](const Match::PlayerRecorder& r, BatterRecord::Type type) { return r.GetRecord(type); });
            ExpectKept(data->pitchers, *team,
                       [](const Match::PlayerRecorder& r, PitcherRecord::Type type) { return r.GetRecord(type); });
            // A streak record is a compound value, so its packed form is what the keeper's integer
            // is compared with.
            ExpectKept(data->streaks, *team, [](const Match::PlayerRecorder& r, StreakRecord::Type type) {
                return static_cast<int32_t>(r.GetRecord(type).packed());
            });
        }
        // The user's side keeps streaks.
        EXPECT_FALSE(keeper.awayData.streaks.empty());
    }
}

} // namespace
