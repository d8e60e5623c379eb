/*
 * Checks how an equipment list takes in, equips and expires its pieces, along with the active-kind
 * counters and the uniform chosen per game mode. Pieces are built by Piece, added to a Manager
 * local to the test and read back in list order through Tids. The fixture pins the wall clock, so
 * time passes only through Advance, and an expired piece leaves the list when DistroyExpireEquips
 * is called after it.
 */
#include "model/EquipManager.h"

#include "engine/core/Clock.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using User::EquipBase;
using Manager = User::EquipManager<EquipBase>;

class TeamEquipTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Clock::PinWall(true);
    }
    static void Advance(double seconds) { engine::Clock::SetNow(engine::Clock::Now().AddSeconds(seconds)); }
    // valid defaults to true because a piece left invalid can become current without ever getting
    // isEquip.
    static std::shared_ptr<EquipBase> Piece(int tid, bool used, bool period, int seconds, bool valid = true) {
        auto piece = std::make_shared<EquipBase>(tid, used, period, 1, seconds);
        piece->isValid = valid;
        return piece;
    }
    static std::vector<int> Tids(const Manager& m) {
        std::vector<int> tids;
        for (const auto& piece : m.equipList()) tids.push_back(piece->TID);
        return tids;
    }
};

TEST_F(TeamEquipTest, ActiveKindCountsAndBits) {
    User::ActiveKind kinds;
    kinds.Add(5);
    kinds.Add(5);
    // Adds are counted, so one removal after two adds leaves 1 and the kind stays active; the
    // second removal turns it off.
    kinds.Remove(5);
    EXPECT_TRUE(kinds.IsActive(5));
    ASSERT_NE(kinds.Get(5), nullptr);
    EXPECT_EQ(kinds.Get(5)->count, 1);
    kinds.Remove(5);
    EXPECT_FALSE(kinds.IsActive(5));
    EXPECT_EQ(kinds.Get(5)->count, 0);
    EXPECT_FALSE(kinds.Get(5)->isActive());
    // The entry outlives its last removal and its count stops at 0, never going to -1.
    kinds.Remove(5);
    EXPECT_EQ(kinds.Get(5)->count, 0);
    kinds.Remove(9); // no entry: nothing
    EXPECT_EQ(kinds.Get(9), nullptr);
    kinds.Add(3);
    kinds.Clear();
    EXPECT_FALSE(kinds.IsActive(3));
    EXPECT_TRUE(kinds.list.empty());
}

TEST_F(TeamEquipTest, AddRefusesAUsedPeriodicPieceWithNoTimeLeft) {
    Manager m;
    m.Initialize();
    // Initialize alone makes kind 0 active, before any piece is added.
    EXPECT_TRUE(m.activeKind.IsActive(0));
    struct Case {
        int tid;
        bool used, period;
        int seconds;
        bool added;
    };
    // Refusal needs all three conditions: used, periodic and no seconds left. Piece 3 is not yet
    // used, piece 4 is not periodic and piece 5 has 60 s, so each of them gets in.
    const std::vector<Case> cases = {
        {1, true, true, 0, false}, {2, true, true, -5, false}, {3, false, true, 0, true},
        {4, true, false, 0, true}, {5, true, true, 60, true},
    };
    for (const Case& c : cases) m.Add(Piece(c.tid, c.used, c.period, c.seconds));
    m.Add(nullptr);
    EXPECT_EQ(Tids(m), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(m.count(), 3);
    EXPECT_TRUE(m.isContain(4));
    EXPECT_FALSE(m.isContain(1));
}

TEST_F(TeamEquipTest, CurrentPieceAndEquipState) {
    Manager m;
    auto a = Piece(1, false, false, 0);
    auto b = Piece(2, false, false, 0);
    auto invalid = Piece(3, false, false, 0, false);
    m.Add(a);
    m.Add(b);
    m.Add(invalid);
    EXPECT_EQ(m.GetCurrentTID(), 0);
    EXPECT_FALSE(m.SetCurrent(9));
    EXPECT_TRUE(m.SetCurrent(1));
    EXPECT_TRUE(a->isEquip);
    EXPECT_TRUE(m.SetCurrent(2));
    EXPECT_FALSE(a->isEquip);
    EXPECT_TRUE(b->isEquip);
    EXPECT_EQ(m.GetCurrent(), b);
    // A refused id leaves the current piece as it was, so 2 stays equipped.
    EXPECT_FALSE(m.SetCurrent(9));
    EXPECT_EQ(m.GetCurrentTID(), 2);
    // A piece never made valid is never equipped.
    EXPECT_TRUE(m.SetCurrent(3));
    EXPECT_FALSE(invalid->isEquip);
    EXPECT_TRUE(m.Remove(2));
    EXPECT_FALSE(m.Remove(2));
    EXPECT_EQ(Tids(m), (std::vector<int>{1, 3}));
    m.Reset();
    EXPECT_EQ(m.count(), 0);
    EXPECT_EQ(m.GetCurrent(), nullptr);
    EXPECT_FALSE(m.GetActiveFilterList().has_value());
}

TEST_F(TeamEquipTest, EquipStartsThePeriodAndExpiredPiecesAreDropped) {
    Manager m;
    m.Add(Piece(1, false, true, 0));  // periodic, not yet in use
    m.Add(Piece(2, true, true, 30));  // running, 30 s left
    m.Add(Piece(3, false, false, 0)); // permanent
    m.Equip(9, true, 1, 10);          // not owned: nothing
    EXPECT_EQ(m.GetCurrentTID(), 0);
    m.Equip(1, false, 1, 100);
    EXPECT_EQ(m.GetCurrentTID(), 1);
    EXPECT_TRUE(m.Get(1)->isUsed);
    EXPECT_TRUE(m.Get(1)->isPeriod);
    EXPECT_EQ(m.Get(1)->remainExpireSecond, 100);

    // Piece 2 reaches exactly 0 s and goes, while piece 1, equipped with 100 s, still has 70. The
    // next 70 s use those up, and dropping the current piece also clears the current one.
    Advance(30);
    m.DistroyExpireEquips();
    EXPECT_EQ(Tids(m), (std::vector<int>{1, 3}));
    EXPECT_EQ(m.GetCurrentTID(), 1);
    Advance(70);
    m.DistroyExpireEquips();
    EXPECT_EQ(Tids(m), (std::vector<int>{3}));
    EXPECT_EQ(m.GetCurrent(), nullptr);
}

TEST_F(TeamEquipTest, DroppingExpiredPiecesWithoutACurrentOne) {
    Manager m;
    m.Add(Piece(1, true, true, 5));
    m.Add(Piece(2, true, true, 50));
    Advance(5);
    m.DistroyExpireEquips();
    EXPECT_EQ(Tids(m), (std::vector<int>{2}));
    EXPECT_EQ(m.GetCurrent(), nullptr);
}

TEST_F(TeamEquipTest, UniformPerGameMode) {
    User::Uniform uniform;
    EXPECT_EQ(uniform[0], 0);
    uniform.Add(11);
    uniform.Add(12);
    EXPECT_EQ(uniform[1], 12);
    EXPECT_EQ(uniform[2], 0);
    EXPECT_EQ(uniform[-1], 0);
    EXPECT_TRUE(uniform.SetCurrent(Match::GameMode::BasicMatch, 12));
    EXPECT_FALSE(uniform.SetCurrent(Match::GameMode::BasicMatch, 13));
    EXPECT_EQ(uniform.GetCurrent(Match::GameMode::BasicMatch), 12);
    EXPECT_EQ(uniform.GetCurrent(Match::GameMode::NetworkMatch), 0);
    EXPECT_TRUE(uniform.SetCurrent(Match::GameMode::RankingBattleMatch, 11));
    // A game mode without a uniform slot.
    EXPECT_FALSE(uniform.SetCurrent(Match::GameMode::Editor, 11));
    EXPECT_EQ(uniform.GetCurrent(Match::GameMode::Editor), 0);
    // Reset empties the owned uniforms but keeps the choice per mode: RankingBattleMatch still
    // gives 11, though 11 can no longer be chosen for another mode.
    uniform.Reset();
    EXPECT_EQ(uniform[0], 0);
    EXPECT_EQ(uniform.GetCurrent(Match::GameMode::RankingBattleMatch), 11);
    EXPECT_FALSE(uniform.SetCurrent(Match::GameMode::NetworkMatch, 11));

    User::ActiveFilterData filter(2, 7);
    EXPECT_EQ(filter.index, 2);
    EXPECT_EQ(filter.kind, 7);
}

} // namespace
