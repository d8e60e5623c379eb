// The lines of the lockstep's step link: each of the four reads back as written, and anything
// else is refused. The host's rounds over programs that come and go: a seat whose program
// vanished is waited for and paced again from the round after it left, also when it is back
// before its old link was seen closed; one that said bye is not waited for.
#include "server/Lockstep.h"

#include "server/backend/Backend.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Server::LockstepLine;

TEST(LockstepLine, EachWordReadsBackAsWritten) {
    const std::vector<std::pair<LockstepLine, std::string>> cases = {
        {{"seat", 1, {}}, "seat 1"},
        {{"go", 1, {}}, "go 1"},
        {{"go", 42, {{50001, 4000, 0}, {50002, 4001, 123456789012}}}, "go 42 50001:4000:0 50002:4001:123456789012"},
        {{"done", 7, {{65535, 1, 9}}}, "done 7 65535:1:9"},
        {{"bye", 0, {}}, "bye"},
    };
    for (const auto& [line, text] : cases) {
        EXPECT_EQ(Server::FormatLockstepLine(line), text);
        const auto read = Server::ParseLockstepLine(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, line) << text;
    }
}

TEST(LockstepLine, RefusesWhatIsNotALine) {
    for (const char* text : {"", "hello 1", "go", "go x", "go -1", "go 1 5", "go 1 5:6", "go 1 0:6:1", "go 1 5:0:1",
                             "go 1 70000:6:1", "go 1 5:6:-1", "go 1 5:6:1x", "seat 1 5:6:1", "bye now", "done 99999999999999999999"})
        EXPECT_FALSE(Server::ParseLockstepLine(text)) << "'" << text << "'";
}

// A program's end of the step link: it takes its seat (at once, or in its thread after `delay`),
// answers each go with done and keeps the rounds it was given; at round `last` it says bye,
// vanishes at the go (its link closed without a word) or vanishes after its done.
class Program {
public:
    enum class Leave { Bye, VanishAtGo, VanishAfterDone };
    Program(int port, int seat, long long last, Leave how, std::chrono::milliseconds delay = {}) {
        if (delay.count() == 0) Connect(port, seat);
        thread_ = std::thread([=, this] {
            if (delay.count() != 0) {
                std::this_thread::sleep_for(delay);
                Connect(port, seat);
            }
            for (std::string text; Read(text);) {
                const auto go = Server::ParseLockstepLine(text);
                if (!go || go->word != "go") break;
                rounds.push_back(go->number);
                if (go->number == last && how == Leave::Bye) Send(Server::FormatLockstepLine({"bye", 0, {}}));
                if (go->number == last && how != Leave::VanishAfterDone) break;
                Send(Server::FormatLockstepLine({"done", go->number, {}}));
                if (go->number == last) break;
            }
            ::close(fd_);
        });
    }
    ~Program() { Gone(); }
    // Once it has left.
    void Gone() {
        if (thread_.joinable()) thread_.join();
    }

    std::vector<long long> rounds;

private:
    void Connect(int port, int seat) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &at.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0)
            Send(Server::FormatLockstepLine({"seat", seat, {}}));
    }
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        (void)!::send(fd_, text.data(), text.size(), MSG_NOSIGNAL);
    }
    bool Read(std::string& line) {
        line.clear();
        for (char c = 0; ::recv(fd_, &c, 1, 0) == 1;) {
            if (c == '\n') return true;
            line += c;
        }
        return false;
    }

    int fd_ = -1;
    std::thread thread_;
};

class LockstepRounds : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Server::Backend::Options options;
        options.clock = [this] { return static_cast<double>(round) / 60.0; };
        backend = std::make_unique<Server::Backend>(options);
        ASSERT_TRUE(backend->Start()) << backend->Failure();
        std::string error;
        ASSERT_TRUE(host.Start("127.0.0.1", 2, error)) << error;
    }
    void TearDown() override {
        backend.reset();
        TableFixture::TearDown();
    }
    bool Round() { return host.Round(++round, *backend, {}); }

    Server::LockstepHost host;
    std::unique_ptr<Server::Backend> backend;
    long long round = 0;
};

TEST_F(LockstepRounds, AVanishedSeatIsWaitedForAndPacedAgainFromTheRoundAfterItLeft) {
    using Leave = Program::Leave;
    Program steady(host.Port(), 0, 9, Leave::Bye);
    auto seat1 = std::make_unique<Program>(host.Port(), 1, 3, Leave::VanishAtGo);
    ASSERT_TRUE(host.AwaitSeats({}));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Round());
    seat1->Gone();
    EXPECT_EQ(seat1->rounds, (std::vector<long long>{1, 2, 3}));
    EXPECT_TRUE(host.Awaited(1)) << "its link closed without a bye";
    // Started again a moment later: round 4 waits for it.
    seat1 = std::make_unique<Program>(host.Port(), 1, 5, Leave::VanishAfterDone, std::chrono::milliseconds(300));
    ASSERT_TRUE(Round());
    EXPECT_FALSE(host.Awaited(1));
    ASSERT_TRUE(Round());
    seat1->Gone();
    EXPECT_EQ(seat1->rounds, (std::vector<long long>{4, 5}));
    // Gone between rounds and back before the host has read its old link's close: it takes the
    // seat from the closed link.
    seat1 = std::make_unique<Program>(host.Port(), 1, 7, Leave::Bye);
    ASSERT_TRUE(Round());
    ASSERT_TRUE(Round());
    seat1->Gone();
    EXPECT_EQ(seat1->rounds, (std::vector<long long>{6, 7}));
    EXPECT_FALSE(host.Awaited(1)) << "it said bye";
    ASSERT_TRUE(Round()) << "the other seat goes on";
    ASSERT_FALSE(Round()) << "no seat left";
    steady.Gone();
    EXPECT_EQ(steady.rounds, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace
