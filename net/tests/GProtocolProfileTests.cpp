// The profile messages byte by byte: the record lists into the record manager (average and ERA
// from their parts), the name check, and the paid changes that replace the wallet's totals.
#include "common/ScreenCalls.h"
#include "model/RecordManager.h"
#include "model/RecordUtility.h"
#include "model/UserInfo.h"
#include "model/UserRecord.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/tests/CodecFixture.h"
#include "scenes/MainTopUI.h"

#include <gtest/gtest.h>

namespace {

using codec_test::Bytes;
using codec_test::CodecTest;
using RecordType = UserRecord::Type;

// One record entry: the game type, then the values; value n is n * 10 + base unless given.
Bytes RecordEntry(int gameType, int count, int base, std::map<int, int> given = {}) {
    Bytes b;
    b.u8(gameType);
    // Value 10 with base 1 is 101, so a number in a record tells which position and which entry it
    // came from. The map replaces single positions; it is a copy, so indexing it leaves the
    // caller's untouched.
    for (int n = 1; n <= count; ++n) b.i32(given.count(n) ? given[n] : n * 10 + base);
    return b;
}

// Gives each test the same player: account 7 named Before, 500 gold, 60 cash and cleared records.
// The base fixture is set up first and torn down last, so UserInfo lives inside it. UserInfo is
// destroyed after each test, while the team and record managers are put back to their start in
// SetUp.
class ProfileCodecTest : public CodecTest {
protected:
    void SetUp() override {
        CodecTest::SetUp();
        UserInfo::Initialize();
        UserInfo::Inst().SetAccountInfo(7, "Before", 1, 10, 0);
        UserInfo::Inst().SetMoney(MoneyType::Gold, 500);
        UserInfo::Inst().SetMoney(MoneyType::Cash, 60);
        UserTeamManager::Inst().Initialize();
        RecordManager::Inst().ResetRecords();
    }
    void TearDown() override {
        UserInfo::Destroy();
        CodecTest::TearDown();
    }
    // A game type without a record reads as -1, so a missing record cannot pass where 0 is
    // expected.
    static float Record(RecordManager::GameType game, RecordType type) {
        UserRecord* record = RecordManager::Inst().GetRecordByGameType(game);
        return record ? record->GetRecords()[static_cast<size_t>(type)] : -1.0f;
    }
};

// Sends each request once and compares id, body, overlay and lock. No answer is read in between,
// so locks and overlays pile up; the rows do not block each other because each has its own id. The
// name check is the one row that locks without raising the overlay. One-byte fields keep the low
// byte: 300 - 256 = 44, and 0x1FF becomes 0xFF.
TEST_F(ProfileCodecTest, TheRequestsWriteTheirBodies) {
    struct Case {
        const char* what;
        std::function<Net::Result()> send;
        uint16_t id;
        Bytes body;
        bool overlay;
    };
    const Case cases[] = {
        {"records", [] { return Net::GProtocol::OnSend_R_USER_INFO(); }, 7027, Bytes(), true},
        {"name check", [] { return Net::GProtocol::OnSend_R_TEAM_NAME_CHECK("Owls"); }, 7004, Bytes().text("Owls"), false},
        {"name", [] { return Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE(""); }, 7019, Bytes().i16(0), true},
        {"nation above 255: its low byte", [] { return Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(300); }, 7021, Bytes().u8(44), true},
        {"picture", [] { return Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(0x1FF); }, 7023, Bytes().u8(0xFF), true},
        {"club", [] { return Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(2); }, 7029, Bytes().u8(2), true},
    };
    for (const Case& c : cases) {
        // The overlay count keeps rising over the rows, so only the difference belongs to this
        // request.
        const int before = overlay();
        ASSERT_TRUE(c.send().isOK()) << c.what;
        EXPECT_EQ(sentId(), c.id) << c.what;
        EXPECT_EQ(sentBody(), c.body.out) << c.what;
        EXPECT_EQ(overlay() - before, c.overlay ? 1 : 0) << c.what;
        EXPECT_TRUE(Net::Packet::IsLock(c.id)) << c.what;
    }
}

// The lock is taken before the body is written, so a write that fails has to undo it together with
// the overlay. If the lock stayed, the second request under the same id would be turned away too
// and the name could not be sent again.
TEST_F(ProfileCodecTest, AWriterThatFailsAfterItsLockReleasesLockAndOverlay) {
    // A name longer than a text's count can carry cannot be written.
    const std::string tooLong(40000, 'a');
    // Text goes out as 16-bit units behind a 16-bit byte count, so 40000 letters need 80000 bytes,
    // more than the count can hold.
    const Net::Result result = Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE(tooLong);
    EXPECT_EQ(result.client(), Net::Result::kFailed);
    EXPECT_FALSE(Net::Packet::IsLock(7019));
    EXPECT_EQ(overlay(), 0);
    EXPECT_EQ(net().SendQCount(), 0u);
    // The next request goes.
    EXPECT_TRUE(Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Owls").isOK());
}

TEST_F(ProfileCodecTest, UserInfoResetsEveryRecordAndTheSecondListWins) {
    using GameType = RecordManager::GameType;
    // Left-over values in records the answer does not fill; the zeros expected for them below hold
    // only if the reset reaches them.
    RecordManager::Inst().SetUserRecordByType(1, static_cast<int>(RecordType::StrikeOut), 9);
    RecordManager::Inst().SetUserRecordByType(2, static_cast<int>(RecordType::Hit), 9);
    // Basic mode in the first list only; the simulated battle in both lists.
    Bytes body;
    body.i32(2300).i32(15);
    body.u8(2).append(RecordEntry(0, 16, 1)).append(RecordEntry(1, 16, 2));
    // An entry of the second list has 17 values, one more than in the first; the 17th, 17 * 10 + 3
    // = 173, ends up in Rank1stCnt. The first list's entry for this game type would give 12 wins,
    // this one gives 4.
    body.u8(1).append(RecordEntry(1, 17, 3, {{1, 4}, {2, 2}, {7, 27}, {9, 3}}));
    ASSERT_TRUE(Net::GProtocol::OnSend_R_USER_INFO().isOK());
    Net::PacketRead pr = Reader(body);
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_USER_INFO(pr).isOK());
    // Nothing is left over, so both lists were walked with the right entry sizes.
    EXPECT_EQ(pr.Remaining(), 0u);
    EXPECT_EQ(overlay(), 0);
    EXPECT_EQ(RecordManager::Inst().rankingPoint, 2300);
    EXPECT_EQ(RecordManager::Inst().ranking, 15);

    struct Case {
        GameType game;
        RecordType type;
        float expected;
    };
    // The hits are value 10 and the four arguments of AB are values 13 to 16: the average is
    // worked out from the entry, not sent.
    const float basicAvg = Manage::Record::Utility::AVG(101, Manage::Record::Utility::AB(131, 141, 151, 161));
    const float simulAvg = Manage::Record::Utility::AVG(103, Manage::Record::Utility::AB(133, 143, 153, 163));
    // ERA(6, 3, 27) takes 6 = 4 + 2 from values 1 and 2, 3 from value 9 and 27 from value 7. Basic
    // mode's P_ERA stays 0 although its values 7 and 9 are 71 and 91, and its Rank1stCnt stays 0
    // because a 16-value entry carries none.
    const Case cases[] = {
        {GameType::BasicMode, RecordType::TotalWin, 11},    {GameType::BasicMode, RecordType::Hold, 61},
        {GameType::BasicMode, RecordType::Hit, 101},        {GameType::BasicMode, RecordType::Steel, 121},
        {GameType::BasicMode, RecordType::B_Avg, basicAvg}, {GameType::BasicMode, RecordType::Rank1stCnt, 0},
        {GameType::BasicMode, RecordType::P_ERA, 0},        {GameType::RankingBattle_Simul, RecordType::TotalWin, 4},
        {GameType::RankingBattle_Simul, RecordType::Homerun, 113},
        {GameType::RankingBattle_Simul, RecordType::Rank1stCnt, 173},
        {GameType::RankingBattle_Simul, RecordType::P_ERA, Manage::Record::Utility::ERA(6, 3, 27)},
        {GameType::RankingBattle_Simul, RecordType::B_Avg, simulAvg},
        // Never set by the answer, and reset before it.
        {GameType::RankingBattle_Simul, RecordType::StrikeOut, 0}, {GameType::RankingBattle_Simul, RecordType::WinRate, 0},
        {GameType::RankingBattle_Network, RecordType::Hit, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Record(c.game, c.type), c.expected) << static_cast<int>(c.game) << " " << static_cast<int>(c.type);

    // Both counts 0: the ranking is set and every record is 0 again.
    Net::PacketRead empty = Reader(Bytes().i32(1).i32(2).u8(0).u8(0));
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_USER_INFO(empty).isOK());
    EXPECT_EQ(RecordManager::Inst().ranking, 2);
    EXPECT_FLOAT_EQ(Record(GameType::BasicMode, RecordType::TotalWin), 0);

    // A game type outside its members or a list cut short: nothing changes.
    RecordManager::Inst().SetUserRecordByType(0, static_cast<int>(RecordType::Hit), 5);
    // The first body names game type 3; in the second, the last entry has 16 values instead of 17
    // and ends four bytes short. Both carry ranking 9, so a reader that stored anything before
    // reading everything would show 9 instead of 2, or would have reset the 5.
    for (const Bytes& bad : {Bytes().i32(9).i32(9).u8(1).append(RecordEntry(3, 16, 0)).u8(0),
                             Bytes().i32(9).i32(9).u8(1).append(RecordEntry(0, 16, 0)).u8(1).append(RecordEntry(0, 16, 0))}) {
        // Cleared for each body so that the one refusal line counted is its own.
        engine::Log::Clear();
        Net::PacketRead pr2 = Reader(bad);
        EXPECT_EQ(Net::GProtocol::OnRecv_A_USER_INFO(pr2).client(), Net::Result::kFailed);
        EXPECT_EQ(errorLines("A_USER_INFO refused"), 1);
        EXPECT_EQ(RecordManager::Inst().ranking, 2);
        EXPECT_FLOAT_EQ(Record(GameType::BasicMode, RecordType::Hit), 5);
    }
}

// The result byte comes first and decides whether a name is read. Server code 6 ends the reading
// without a client error, while a name that cannot be decoded leaves server code 0 and sets the
// client code. The lock and the overlay are gone after each row, which lets the next turn send
// again.
TEST_F(ProfileCodecTest, TheNameCheckHandsOutTheNameOnlyOnSuccess) {
    struct Case {
        const char* what;
        Bytes body;
        uint16_t server;
        uint16_t client;
        std::string name;
    };
    // 0xD83D 0xDE00 is a pair that makes one character, four bytes in UTF-8; 0xDE00 alone is half
    // of one. The count is in bytes: 3 splits a unit, and 8 promises more than the 2 bytes that
    // follow.
    const Case cases[] = {
        {"taken: nothing read after the result", Bytes().u8(6).text("ignored"), 6, 0, ""},
        {"free", Bytes().u8(0).units({0x4F, 0xD83D, 0xDE00}), 0, 0, "O\xF0\x9F\x98\x80"},
        {"unpaired half", Bytes().u8(0).units({0x4F, 0xDE00}), 0, Net::Result::kFailed, ""},
        {"odd byte count", Bytes().u8(0).i16(3).u8(0x4F).u8(0).u8(0x50), 0, Net::Result::kFailed, ""},
        {"text past the body", Bytes().u8(0).i16(8).u8(0x4F).u8(0), 0, Net::Result::kFailed, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAM_NAME_CHECK("x").isOK()) << c.what;
        // Starts filled, so the empty names expected below show that the reader clears the
        // caller's string when it has no name to give.
        std::string name = "stale";
        Net::PacketRead pr = Reader(c.body);
        const Net::Result result = Net::GProtocol::OnRecv_A_TEAM_NAME_CHECK(pr, name);
        EXPECT_EQ(result.server(), c.server) << c.what;
        EXPECT_EQ(result.client(), c.client) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(7004)) << c.what;
        EXPECT_EQ(overlay(), 0) << c.what;
    }
}

// An accepted answer holds the result, the new value, the gold and cash totals and the change
// count. The totals are absolute: gold becomes 400 because 400 was sent, not because a price was
// taken off 500. A refused or short answer has to leave wallet, counters and top bar as they were.
TEST_F(ProfileCodecTest, PaidChangesReplaceTheWalletAndRefreshTheTopBar) {
    struct Case {
        const char* what;
        std::function<Net::Result()> send;
        Net::Result (*read)(Net::PacketRead&);
        Bytes body;
        bool applied;
        int changes;
    };
    // The last row stops after the gold total, so gold must stay 500 even though 400 could be
    // read.
    const Case cases[] = {
        {"name", [] { return Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Owls"); }, &Net::GProtocol::OnRecv_A_TEAM_NAME_UPDATE,
         Bytes().u8(0).text("Owls").i64(400).i64(30).i32(2), true, 2},
        {"nation", [] { return Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(82); }, &Net::GProtocol::OnRecv_A_TEAM_NATION_UPDATE,
         Bytes().u8(0).u8(82).i64(400).i64(30).i32(3), true, 3},
        {"club", [] { return Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(3); }, &Net::GProtocol::OnRecv_A_TEAMGROUP_UPDATE,
         Bytes().u8(0).u8(3).i64(400).i64(30).i32(4), true, 4},
        {"name refused", [] { return Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Owls"); }, &Net::GProtocol::OnRecv_A_TEAM_NAME_UPDATE,
         Bytes().u8(2), false, 0},
        {"club cut short", [] { return Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(3); }, &Net::GProtocol::OnRecv_A_TEAMGROUP_UPDATE,
         Bytes().u8(0).u8(3).i64(400), false, 0},
    };
    for (const Case& c : cases) {
        // Each row starts from the same wallet and zero counters, so a result cannot be carried
        // over from the row before.
        UserInfo::Inst().SetAccountInfo(7, "Before", 1, 10, 0);
        UserInfo::Inst().SetMoney(MoneyType::Gold, 500);
        UserInfo::Inst().SetMoney(MoneyType::Cash, 60);
        UserInfo::Inst().SetNameChangeCount(0);
        UserInfo::Inst().SetNationChangeCount(0);
        UserInfo::Inst().SetTeamChangeCount(0);
        UserTeamManager::Inst().teamGroupTID = 1;
        const int refreshes = ScreenCalls::Count("MainTopUI.Refresh");
        ASSERT_TRUE(c.send().isOK()) << c.what;
        Net::PacketRead pr = Reader(c.body);
        c.read(pr);
        EXPECT_EQ(overlay(), 0) << c.what;
        EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), c.applied ? 400 : 500) << c.what;
        EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), c.applied ? 30 : 60) << c.what;
        EXPECT_EQ(ScreenCalls::Count("MainTopUI.Refresh") - refreshes, c.applied ? 1 : 0) << c.what;
        // The counters start at 0 and a row changes one kind, so the sum equals the count its
        // answer carried.
        const int changes = UserInfo::Inst().nameChangeCount + UserInfo::Inst().nationChangeCount +
                            UserInfo::Inst().teamChangeCount;
        EXPECT_EQ(changes, c.changes) << c.what;
    }
    // Because of the reset at the top of the loop, these two lines see the last row only: the
    // short club answer changed nothing.
    EXPECT_EQ(UserInfo::Inst().account->accountName, "Before");
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 1);

    // The last applied change of each kind shows in the model.
    ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Owls").isOK());
    Net::PacketRead name = Reader(Bytes().u8(0).text("Owls").i64(1).i64(1).i32(1));
    Net::GProtocol::OnRecv_A_TEAM_NAME_UPDATE(name);
    EXPECT_EQ(UserInfo::Inst().account->accountName, "Owls");
    ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(3).isOK());
    Net::PacketRead club = Reader(Bytes().u8(0).u8(3).i64(1).i64(1).i32(1));
    Net::GProtocol::OnRecv_A_TEAMGROUP_UPDATE(club);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 3);
    ASSERT_TRUE(Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(9).isOK());
    // The picture answer carries no totals and no count; the result and the new picture are its
    // whole body.
    Net::PacketRead picture = Reader(Bytes().u8(0).u8(9));
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_USER_PROFILE_UPDATE(picture).isOK());
    EXPECT_EQ(UserInfo::Inst().account->accountProfileUID, 9);
    ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(5).isOK());
    Net::PacketRead nation = Reader(Bytes().u8(0).u8(5).i64(1).i64(1).i32(1));
    Net::GProtocol::OnRecv_A_TEAM_NATION_UPDATE(nation);
    EXPECT_EQ(UserInfo::Inst().account->accountNationTID, 5);
}

} // namespace
