// The ranking battle's match set-up: a continued match is read as continued, and the result step
// runs once both the game result and the match reward are in, in either order.
#include "app/GameData.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "net/tests/CodecFixture.h"
#include "net/tests/MatchBodies.h"
#include "scenes/RankingBattleMatchManager.h"
#include "tables/TableManager.h"

#include <gtest/gtest.h>

namespace {

using codec_test::Bytes;
using namespace codec_test::bodies;

// An empty reward: a byte, then three empty lists twice.
Bytes EmptyReward() { return Bytes().u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0); }

// The manager is a singleton that reports through onResult, so the tests count calls of that
// callback to see when the result step runs.
class RankingBattleMatchTest : public codec_test::CodecTest {
protected:
    void SetUp() override {
        CodecTest::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        manager().onResult = [this] { ++results; };
    }
    void TearDown() override {
        // The callback captures this fixture. It is cleared before the fixture is destroyed, or a
        // later message would call into a dead object.
        manager().onResult = {};
        manager().matchDataMgr.reset();
        GameData::Reset();
        CodecTest::TearDown();
    }
    static RankingBattleMatchManager& manager() { return RankingBattleMatchManager::Inst(); }
    static void NewMatch() {
        // A new data manager starts with neither the game result nor the reward received, which
        // lets the cases run one after another.
        GameData::matchDataMgr = RankingBattleMatchManager::Create_MatchDataManager(
            Match::GameMode::RankingBattleMatch, Match::GameSubMode::RankingBattle_Network);
    }
    int results = 0;
};

TEST_F(RankingBattleMatchTest, TheEntryOfAContinuedMatchIsReadAsContinued) {
    for (bool continued : {false, true}) {
        NewMatch();
        // The flag is set before the entry message is handled, because the loader made there takes
        // its isContinue from it. Both values run, so a fixed value would fail one pass.
        manager().SetContinue(continued);
        Net::PacketRead pr = Reader(PlayableEntry(2));
        manager().OnRecv_E_NETWORKMATCH_MATCH_ENTER(pr);
        ASSERT_TRUE(GameData::matchDataMgr->gameLoader) << continued;
        EXPECT_EQ(GameData::matchDataMgr->gameLoader->isContinue, continued);
        EXPECT_TRUE(GameData::matchDataMgr->gameLoader->isNetMode);
        EXPECT_EQ(GameData::matchDataMgr->moduleType, Match::PlayModuleType::NetPlay);
    }
}

TEST_F(RankingBattleMatchTest, TheResultStepRunsOnceBothAreInInEitherOrder) {
    struct Case {
        const char* what;
        std::vector<char> arrivals;  // 'g' game result, 'r' reward, 'x' a refused game result
        std::vector<int> resultsAfter;
    };
    // In the last case x leaves the count at 0, the reward alone still leaves it at 0, and the
    // full result then brings it to 1. In the repeated case it stays at 1 after the second
    // message.
    const Case cases[] = {
        {"result first", {'g', 'r'}, {0, 1}},
        {"reward first", {'r', 'g'}, {0, 1}},
        {"a repeated reward runs nothing more", {'r', 'g', 'r', 'g'}, {0, 1, 1, 1}},
        {"a refused result is not in", {'x', 'r', 'g'}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        NewMatch();
        results = 0;
        for (size_t i = 0; i < c.arrivals.size(); ++i) {
            if (c.arrivals[i] == 'r') {
                Net::PacketRead pr = Reader(EmptyReward());
                manager().OnRecv_E_EVENT_VERSUS_REWARD(pr);
            } else {
                // The refused result is the normal body cut to its first 9 bytes, so the reader
                // runs out of data.
                const Bytes body = c.arrivals[i] == 'g' ? GameResult() : GameResult().first(9);
                Net::PacketRead pr = Reader(body);
                manager().OnRecv_E_MATCH_GAME_RESULT(pr);
            }
            // Checking after each arrival also catches a step that ran too early, which a check of
            // the final count would miss.
            EXPECT_EQ(results, c.resultsAfter[i]) << c.what << " after " << i;
        }
    }
    // A new match waits for both again.
    NewMatch();
    // The last case left both messages received. If those marks outlived NewMatch, the single
    // result below would already run the step.
    results = 0;
    Net::PacketRead pr = Reader(GameResult());
    manager().OnRecv_E_MATCH_GAME_RESULT(pr);
    EXPECT_EQ(results, 0);
}

} // namespace
