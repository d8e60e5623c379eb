// orv3-server as a program serves network matches through its match server, as the embedded
// backend does: users queued over the wire are paired or cancelled, only the paired users join
// their match, and its relay moves the match on their reports.
#include "server/backend/AccountService.h"
#include "testing/BackendFixture.h"
#include "testing/ServerProgram.h"

#include "tables/E_GAME_MODE.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::BackendUser;

class ServerProgramMatchTest : public testing_support::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        programDir = dataDir + "-program";
        std::filesystem::remove_all(programDir);
    }
    void TearDown() override {
        if (child > 0) {
            kill(child, SIGTERM);
            int status = 0;
            waitpid(child, &status, 0);
        }
        BackendFixture::TearDown();
        std::filesystem::remove_all(programDir);
    }
    // Starts the program on free ports and reads the ports it prints first.
    bool StartProgram() {
        const testing_support::ServerProgramRun run = testing_support::StartServerProgram(programDir, 120);
        child = run.pid;
        if (child < 0) return false;
        return std::sscanf(run.firstLine.c_str(), "orv3-server ports %d,%d,%d", &ports[0], &ports[1], &ports[2]) == 3;
    }
    int Queue(BackendUser& user) {
        Unlock();
        Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK);
        Flush(user);
        auto answer = Await(user.game, 7306);
        return answer && !answer->body.empty() ? answer->body[0] : -1;
    }
    int Cancel(BackendUser& user) {
        Unlock();
        Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_CANCEL();
        Flush(user);
        auto answer = Await(user.game, 7308);
        return answer && !answer->body.empty() ? answer->body[0] : -1;
    }
    int32_t Matched(BackendUser& user) {
        auto event = Await(user.game, 7213);
        if (!event) return -1;
        Net::PacketRead reader(event->id, event->body);
        const int32_t match = reader.ReadInt32();
        EXPECT_EQ(reader.ReadInt32(), 2);
        EXPECT_EQ(reader.ReadStringA(), "127.0.0.1");
        EXPECT_EQ(reader.ReadUInt16(), ports[2]);
        return match;
    }
    int JoinMatch(BackendUser& user, int32_t match) {
        if (!Connect(user.match, ports[2])) return -1;
        user.match.Send(10001, testing_support::JoinBody(user.device, match));
        auto answer = Await(user.match, 10002);
        return answer && !answer->body.empty() ? answer->body[0] : -1;
    }

    std::string programDir;
    pid_t child = -1;
    std::array<int, 3> ports{};
};

TEST_F(ServerProgramMatchTest, QueuedUsersArePairedOrCancelledAndOnlyThePairedPlayTheirMatch) {
    ASSERT_TRUE(StartProgram());
    loginPort = ports[0];
    BackendUser& a = NewUser("program-a");
    BackendUser& b = NewUser("program-b");
    BackendUser& c = NewUser("program-c");
    for (BackendUser* user : {&a, &b, &c}) {
        ResetModel();
        ASSERT_TRUE(SignIn(*user)) << user->device;
    }

    // A cancel takes a queued user out: B then waits alone, and a second cancel finds no queue.
    EXPECT_EQ(Queue(a), 0);
    EXPECT_EQ(Cancel(a), 0);
    EXPECT_EQ(Cancel(a), 1);
    EXPECT_EQ(Queue(b), 0);
    Settle();
    EXPECT_FALSE(std::any_of(b.game.inbox.begin(), b.game.inbox.end(), [](const auto& m) { return m.id == 7213; }));
    EXPECT_EQ(Queue(a), 0);
    const int32_t forB = Matched(b);
    const int32_t forA = Matched(a);
    ASSERT_GT(forA, 0);
    EXPECT_EQ(forA, forB);

    // Only the paired users are seated; their reports move the match on.
    EXPECT_EQ(JoinMatch(c, forA), 1);
    EXPECT_EQ(JoinMatch(b, forA), 0);
    EXPECT_EQ(JoinMatch(a, forA), 0);
    // Loading brings each the match as it stands; both ready, the match starts.
    for (BackendUser* user : {&a, &b}) user->match.Send(10025, {3});
    for (BackendUser* user : {&a, &b}) EXPECT_TRUE(Await(user->match, 10030)) << user->device;
    for (BackendUser* user : {&a, &b}) user->match.Send(10027, {2});
    for (BackendUser* user : {&a, &b}) {
        auto start = Await(user->match, 10028);
        ASSERT_TRUE(start && !start->body.empty()) << user->device;
        EXPECT_EQ(start->body[0], 3) << user->device;
    }
}

} // namespace
