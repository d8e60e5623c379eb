// The network ranking battle's queue on the game server, with the game's own codec: the first two
// queued are paired and both told their match and the match server; only they can join that
// match there; a user who left a match still played continues it.
#include "server/backend/AccountService.h"
#include "testing/BackendFixture.h"

#include "tables/E_GAME_MODE.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::BackendUser;
using testing_support::Bytes;

class MatchQueueTest : public testing_support::BackendFixture {
protected:
    // An account of the device, stored as the account create leaves it.
    void Seed(const std::string& device) {
        const std::array<uint8_t, 32> hash = Server::AccountService::DeviceHash(device);
        Server::Db& db = backend->db();
        ASSERT_TRUE(db.Run("INSERT INTO accounts(device_hash, inven_max) VALUES(?1, 40)", std::span<const uint8_t>(hash)));
        const int64_t account = db.Scalar(0, "SELECT id FROM accounts WHERE device_hash = ?1", std::span<const uint8_t>(hash));
        ASSERT_TRUE(db.Run("INSERT INTO wallets(account) VALUES(?1)", account));
        ASSERT_TRUE(db.Run("INSERT INTO goldenball_box(account) VALUES(?1)", account));
        ASSERT_TRUE(db.Run("INSERT INTO items(account, tid, count) VALUES(?1, 701, ?2)", account, tickets));
    }
    // The event tickets the seeded accounts hold.
    int64_t tickets = 5;
    int64_t TicketsOf(const BackendUser& user) {
        const std::array<uint8_t, 32> hash = Server::AccountService::DeviceHash(user.device);
        return backend->db().Scalar(-1,
                                    "SELECT coalesce(sum(count), 0) FROM items WHERE tid = 701 AND account = "
                                    "(SELECT id FROM accounts WHERE device_hash = ?1)",
                                    std::span<const uint8_t>(hash));
    }
    // The queue answer's byte result.
    int Queue(BackendUser& user) {
        Unlock();
        Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK);
        Flush(user);
        const auto answer = Await(user.game, 7306);
        if (!answer || answer->body.empty()) return -1;
        return answer->body[0];
    }
    static bool Told(const BackendUser& user) {
        return std::any_of(user.game.inbox.begin(), user.game.inbox.end(), [](const auto& m) { return m.id == 7213; });
    }
    class Matching {
    public:
        int32_t match = 0;
        int32_t subMode = 0;
        std::string address;
        int port = 0;
    };
    std::optional<Matching> Matched(BackendUser& user) {
        const auto event = Await(user.game, 7213);
        if (!event) return std::nullopt;
        Net::PacketRead reader(event->id, event->body);
        Matching m;
        m.match = reader.ReadInt32();
        m.subMode = reader.ReadInt32();
        m.address = reader.ReadStringA();
        m.port = reader.ReadUInt16();
        return m;
    }
    // The continue's match id; -1 when it was refused.
    int32_t Continue(BackendUser& user) {
        Unlock();
        Net::GProtocol::OnSend_R_VERSUS_ACTION_MATCH_CONTINUE(Match::GameSubMode::RankingBattle_Network);
        Flush(user);
        const auto answer = Await(user.game, 7310);
        if (!answer) return -2;
        Net::PacketRead reader(answer->id, answer->body);
        if (reader.ReadInt16() != 0) return -1;
        const int32_t match = reader.ReadInt32();
        EXPECT_EQ(reader.ReadStringA(), "127.0.0.1");
        EXPECT_EQ(reader.ReadUInt16(), backend->MatchPort());
        return match;
    }
    // The match link's join; its byte result.
    int JoinMatch(BackendUser& user, int32_t match) {
        if (!Connect(user.login, backend->MatchPort())) return -1;
        user.login.Send(10001, testing_support::JoinBody(user.device, match));
        const auto answer = Await(user.login, 10002);
        return answer && !answer->body.empty() ? answer->body[0] : -1;
    }
};

TEST_F(MatchQueueTest, TheFirstTwoQueuedArePairedAndOnlyTheyJoinTheirMatch) {
    BackendUser& a = NewUser("device-a");
    BackendUser& b = NewUser("device-b");
    BackendUser& c = NewUser("device-c");
    for (BackendUser* user : {&a, &b, &c}) {
        Seed(user->device);
        ResetModel();
        ASSERT_TRUE(SignIn(*user)) << user->device;
    }

    // Only the network ranking battle queues here.
    Unlock();
    Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(Match::E_GAME_MODE::E_BASIC_VERSUS);
    Flush(c);
    const auto refused = Await(c.game, 7306);
    ASSERT_TRUE(refused && !refused->body.empty());
    EXPECT_EQ(refused->body[0], 2);
    // A, queued first, waits for a second user.
    EXPECT_EQ(Queue(a), 0);
    Settle();
    EXPECT_FALSE(Told(a));
    EXPECT_FALSE(Told(c));
    // B pairs with A: both are told the same match on the match server.
    EXPECT_EQ(Queue(b), 0);
    const std::optional<Matching> forA = Matched(a);
    const std::optional<Matching> forB = Matched(b);
    ASSERT_TRUE(forA && forB);
    EXPECT_EQ(forA->match, forB->match);
    EXPECT_EQ(forA->subMode, 2);
    EXPECT_EQ(forA->address, "127.0.0.1");
    EXPECT_EQ(forA->port, backend->MatchPort());
    EXPECT_FALSE(Told(c));

    // On the match server: C's join of their match is refused and changes nothing; A's seats him.
    const std::string before = TablesDigest();
    EXPECT_EQ(JoinMatch(c, forA->match), 1);
    EXPECT_TRUE(StepUntil([&] { return c.login.closed; }));
    EXPECT_EQ(TablesDigest(), before);
    EXPECT_EQ(JoinMatch(a, forA->match), 0);
    EXPECT_EQ(JoinMatch(b, forA->match + 1), 1);
    EXPECT_EQ(JoinMatch(b, forA->match), 0);

    // A leaves the match: queued again, he is told to continue it, and the continue names it.
    a.login.Close();
    Settle(100);
    Unlock();
    Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK);
    Flush(a);
    const auto continued = Await(a.game, 7306);
    ASSERT_TRUE(continued);
    const Bytes expected = {1, 2, 0, 0, 0};
    EXPECT_EQ(continued->body, expected);
    EXPECT_EQ(Continue(a), forA->match);
    EXPECT_EQ(Continue(c), -1);
    EXPECT_EQ(JoinMatch(a, forA->match), 0);
}

// The pairing takes a ticket of each user with the match and tells each what is left (7315); a
// user without a ticket is not queued (4).
TEST_F(MatchQueueTest, ThePairingTakesATicketOfEachAndOneWithoutIsNotQueued) {
    BackendUser& a = NewUser("device-a");
    BackendUser& b = NewUser("device-b");
    BackendUser& c = NewUser("device-c");
    for (BackendUser* user : {&a, &b, &c}) {
        tickets = user == &c ? 0 : 2;
        Seed(user->device);
        ResetModel();
        ASSERT_TRUE(SignIn(*user)) << user->device;
    }
    EXPECT_EQ(Queue(c), 4);
    EXPECT_EQ(Queue(a), 0);
    Settle();
    EXPECT_EQ(TicketsOf(a), 2) << "queued, not yet paired";
    EXPECT_EQ(Queue(b), 0);
    ASSERT_TRUE(Matched(a) && Matched(b));
    for (BackendUser* user : {&a, &b}) {
        EXPECT_EQ(TicketsOf(*user), 1) << user->device;
        const auto told = Await(user->game, 7315);
        ASSERT_TRUE(told && told->body.size() == 12) << user->device;
        Net::PacketRead reader(told->id, told->body);
        reader.ReadInt32();
        EXPECT_EQ(reader.ReadInt32(), 701);
        EXPECT_EQ(reader.ReadInt32(), 1);
    }
    EXPECT_EQ(backend->db().Scalar(-1, "SELECT count(*) FROM matches"), 1);
}

} // namespace
