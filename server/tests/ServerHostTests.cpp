// The host's links against wire clients on loopback: every frame fault and stall closes its link
// with one line while another client is served throughout; floods, backlogs and connections past
// the cap are dropped or refused; an idle link gives its buffers back. The host's clock is the
// test's.
#include "testing/RelayFixture.h"

#include "net/AESCipher.h"
#include "net/NetworkConstants.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/IpAddress.h"
#include "engine/net/TcpListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using testing_support::Bytes;
using testing_support::RelayClient;

// Runs one host against clients on loopback and steps them from the test body, so a test decides
// when bytes and time move. SetUp registers the kEcho and kBurst handlers and clears the log; a
// test then joins clients, sends frames and reads the outcome from three places: whether the
// client saw its link close, how many log lines hold a given text, and whether an echo still comes
// back. The host's limits are measured on now_, which moves in Advance, so minutes of silence cost
// a few rounds.
constexpr uint16_t kEcho = 3000;    // answered with kEcho + 1 and the first byte
constexpr uint16_t kBurst = 3002;   // answered with kBurstCount bodies of kBurstBytes
constexpr int kBurstCount = 40;
// One kBurst request makes 40 * 60000 = 2,400,000 bytes of answers, about nine times the 262,144
// bytes set as the link's pending limit.
constexpr size_t kBurstBytes = 60000;
constexpr const char* kHostId = "0b7d4c2e-91a3-4f60-8e15-3c9a7b2d4e61";

// The fake clock, set up before the host that reads it.
class FakeTime {
protected:
    double now_ = 0;
};

// The order of the bases matters: bases are built left to right, so now_ is alive before
// HostFixture takes options whose clock refers to it, and is destroyed after the host. As a member
// of this class it would start its life after the host was built.
class ServerHostTest : protected FakeTime, public testing_support::HostFixture {
protected:
    ServerHostTest() : HostFixture(Limits(now_)) {}

    // Static because it runs before HostFixture exists. The clock comes by reference, so that the
    // options read later values of now_ and not the one at construction.
    static Server::ServerHost::Options Limits(double& now) {
        Server::ServerHost::Options options;
        // Small enough for a test to reach: four joined clients fill the host, and 101 messages at
        // one clock time pass the rate.
        options.maxLinks = 4;
        options.messagesPerSecond = 100;
        options.maxPendingBytes = 256 * 1024;
        options.connectId = engine::Guid::Parse(kHostId);
        // Captures the double that `now` refers to, not the parameter itself, so the lambda stays
        // valid after this function returns.
        options.clock = [&now] { return now; };
        return options;
    }

    // The handlers go on after the base has set up, and the log is cleared last, so the counts in
    // Lines start without the lines of the start-up.
    void SetUp() override {
        HostFixture::SetUp();
        host.On(kEcho, [this](int link, Net::PacketRead& r) {
            const Bytes answer{r.ReadByte()};
            host.Send(link, kEcho + 1, answer);
        });
        host.On(kBurst, [this](int link, Net::PacketRead&) {
            const Bytes body(kBurstBytes, 0x5a);
            for (int i = 0; i < kBurstCount; ++i) host.Send(link, kBurst + 1, body);
        });
        engine::Log::Clear();
    }

    RelayClient& JoinHost() {
        // Each client lives behind its own pointer, so references handed out earlier stay valid
        // when the vector grows with later joins.
        clients.push_back(std::make_unique<RelayClient>());
        RelayClient& client = *clients.back();
        client.Open(host.Port(), engine::Guid::Parse(kHostId));
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. If no
        // result came, value_or(false) fails the next check instead of reading an empty optional.
        EXPECT_TRUE(StepUntil([&] { return client.accepted.has_value(); })) << "no connect result";
        EXPECT_TRUE(client.accepted.value_or(false));
        return client;
    }
    // A client whose TCP connect is done, and which sent what `opened` sends.
    RelayClient& Connect(std::optional<engine::Guid> connectId) {
        clients.push_back(std::make_unique<RelayClient>());
        RelayClient& client = *clients.back();
        client.Open(host.Port(), connectId);
        // Waits for the TCP connect and not for a connect result, so a test can watch what the
        // host does with a wrong or absent connect packet; JoinHost would report a failure there.
        EXPECT_TRUE(StepUntil([&] { return client.link.m_eConnectStatus == CONNECTION_STATUS::eCS_CONNECTED; }));
        Settle();
        return client;
    }
    // The client's echo comes back.
    bool Served(RelayClient& client) {
        // Empties the inbox first, so that an echo left from an earlier call does not pass for the
        // answer to this one.
        client.Take();
        client.Send(kEcho, {7});
        const bool answered = StepUntil(
            [&] { return std::any_of(client.inbox.begin(), client.inbox.end(), [](const auto& m) { return m.id == kEcho + 1; }); },
            2);
        client.Take();
        return answered;
    }
    bool Closed(RelayClient& client) { return StepUntil([&] { return client.closed; }, 2); }
    // Lines logged since the last clear that contain the text.
    static int Lines(const std::string& text) {
        int count = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) count += entry.text.find(text) != std::string::npos;
        return count;
    }
    // The clock moves on; the host and clients take a few rounds at the new time.
    void Advance(double seconds) {
        now_ += seconds;
        Settle(5);
    }
};

// A frame of the link's framing with the fields as given.
Bytes RawFrame(uint16_t size, PACKET_ENCRYPT_TYPE kind, int sequence, const Bytes& body, uint16_t id = kEcho) {
    // The checksum is right for the body even when other fields are not, so a case fails for the
    // field it sets. The size is written as given, low byte first, and never compared with the
    // body: 16385 becomes 0x01, 0x40.
    const uint16_t sum = NetworkSocket::CheckSum(body);
    Bytes frame = {static_cast<uint8_t>(size),
                   static_cast<uint8_t>(size >> 8),
                   static_cast<uint8_t>(kind),
                   static_cast<uint8_t>(sequence),
                   static_cast<uint8_t>(sum),
                   static_cast<uint8_t>(sum >> 8),
                   static_cast<uint8_t>(id),
                   static_cast<uint8_t>(id >> 8)};
    // The header before the body is 8 bytes, which is why a frame of n body bytes states the size
    // 8 + n.
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// The sequence the host expects next from this client. Hand-built frames need it, or they would be
// refused for their sequence before the fault under test shows.
int NextSequence(RelayClient& c) { return NetworkSocket::Next(c.link.m_SendCount); }

TEST_F(ServerHostTest, EachBadFrameClosesItsLinkWithOneLineAndOthersAreServed) {
    struct Case {
        const char* name;
        // A function of the client, because the sequence and the cipher key belong to the link and
        // are known once it has joined.
        std::function<Bytes(RelayClient&)> frame;
        std::string reason;
    };
    // The frame of size 16385 carries one body byte, so the host has to refuse it from its header;
    // waiting for the rest would end in the stall limit instead.
    const Case cases[] = {
        {"wrong checksum",
         [](RelayClient& c) {
             Bytes f = c.Frame(kEcho, {1});
             // Offset 4 is the low byte of the checksum; flipping one bit is enough for a
             // mismatch.
             f[4] ^= 1;
             return f;
         },
         "Packet Check sum error"},
        {"size of the header alone", [](RelayClient& c) { return RawFrame(8, PACKET_ENCRYPT_TYPE::pET_NONE, NextSequence(c), {}); },
         "Packet size error!! size:8"},
        {"size below the header", [](RelayClient& c) { return RawFrame(3, PACKET_ENCRYPT_TYPE::pET_NONE, NextSequence(c), {}); },
         "Packet size error!! size:3"},
        {"size above the largest request",
         [](RelayClient& c) { return RawFrame(16385, PACKET_ENCRYPT_TYPE::pET_NONE, NextSequence(c), {1}); },
         "frame of 16385 bytes, above the largest of 16384"},
        {"skipped sequence",
         [](RelayClient& c) {
             Bytes f = c.Frame(kEcho, {1});
             // Offset 3 is the sequence. Moving it one step further leaves a gap, while the
             // checksum, taken over the body, still matches.
             f[3] = static_cast<uint8_t>(NetworkSocket::Next(f[3]));
             return f;
         },
         "Packet sequence error"},
        {"replayed sequence",
         [](RelayClient& c) {
             Bytes f = c.Frame(kEcho, {1});
             // Both copies go out in one write: the first is valid and uses up the sequence, so
             // the second arrives with one already spent.
             Bytes twice = f;
             twice.insert(twice.end(), f.begin(), f.end());
             return twice;
         },
         "Packet sequence error"},
        {"unknown cipher kind",
         [](RelayClient& c) { return RawFrame(8 + 1, static_cast<PACKET_ENCRYPT_TYPE>(0), NextSequence(c), {1}); },
         "Packet cipher kind error!! kind:0"},
        {"AES body of part of a block",
         [](RelayClient& c) { return RawFrame(8 + 15, PACKET_ENCRYPT_TYPE::pET_AES, NextSequence(c), Bytes(15, 3)); },
         "Packet decipher error"},
        {"AES body badly padded",
         [](RelayClient& c) {
             // The first block alone of a whole-block text deciphers to a last byte of 0.
             const Bytes block(16, 0);
             Bytes ciphered = AESCipher(c.link.CipherKey()).Encrypt(block);
             // Keeps the first of the ciphered blocks and drops the one that holds the padding.
             // The length is still a whole block, so the fault shows after deciphering and not in
             // the length check.
             ciphered.resize(16);
             return RawFrame(8 + 16, PACKET_ENCRYPT_TYPE::pET_AES, NextSequence(c), ciphered);
         },
         "Packet decipher error"},
    };
    RelayClient& bystander = JoinHost();
    for (const Case& c : cases) {
        // Cleared for each case, because two cases share a reason text and the counts below must
        // be exactly 1.
        engine::Log::Clear();
        RelayClient& client = JoinHost();
        client.SendRaw(c.frame(client));
        EXPECT_TRUE(Closed(client)) << c.name;
        // Counting by link number shows that the line names the faulty link and that closing it is
        // logged once, not again on later steps.
        EXPECT_EQ(Lines(engine::Format("[SERVER] link {0} closed: ", client.linkId)), 1) << c.name;
        EXPECT_EQ(Lines(c.reason), 1) << c.name;
        EXPECT_TRUE(Served(bystander)) << c.name;
    }
}

TEST_F(ServerHostTest, AConnectPacketWithAnotherIdentifierOrAMessageBeforeItClosesTheLink) {
    RelayClient& bystander = JoinHost();
    // An identifier other than kHostId, which the options demand.
    RelayClient& stranger = Connect(NetworkConstants::ConnectGuid());
    EXPECT_TRUE(Closed(stranger));
    // The stranger gets no connect result at all, not even a refusal; it just sees the link close.
    EXPECT_FALSE(stranger.accepted.has_value());
    EXPECT_EQ(Lines("closed: connect packet with another connect identifier"), 1);

    // No identifier means that no connect packet is sent, so the echo request is the first message
    // on the link.
    RelayClient& early = Connect(std::nullopt);
    early.Send(kEcho, {1});
    EXPECT_TRUE(Closed(early));
    EXPECT_EQ(Lines("closed: message 3000 before the connect packet"), 1);
    EXPECT_TRUE(Served(bystander));
}

TEST_F(ServerHostTest, StallsCloseTheLinkOnlyPastTheirLimits) {
    RelayClient& bystander = JoinHost();
    struct Stall {
        const char* name;
        std::function<RelayClient&()> begin;
        double limit;
        const char* line;
    };
    const Stall stalls[] = {
        {"no connect packet", [&]() -> RelayClient& { return Connect(std::nullopt); }, 5, "closed: no connect packet within 5 s"},
        {"a frame begun and never finished",
         [&]() -> RelayClient& {
             RelayClient& c = JoinHost();
             const Bytes frame = c.Frame(kEcho, {1});
             // Five bytes end inside the 8-byte header, so the host does not even have the whole
             // checksum yet.
             c.SendRaw(Bytes(frame.begin(), frame.begin() + 5));
             Settle();
             return c;
         },
         10, "closed: a frame unfinished for 10 s (5 bytes of it came)"},
    };
    for (const Stall& stall : stalls) {
        RelayClient& client = stall.begin();
        // Exactly at the limit the link must still be open; a quarter of a second more closes it.
        // A limit compared with >= instead of > would fail here.
        Advance(stall.limit);
        EXPECT_FALSE(client.closed) << stall.name;
        Advance(0.25);
        EXPECT_TRUE(Closed(client)) << stall.name;
        EXPECT_EQ(Lines(stall.line), 1) << stall.name;
    }

    // Closed by the client in the middle of a frame.
    RelayClient& cut = JoinHost();
    const Bytes next = cut.Frame(kEcho, Bytes(20, 1));
    // Nine bytes are the whole header and one byte of the body, so this cut falls in the body,
    // unlike the stall above.
    cut.SendRaw(Bytes(next.begin(), next.begin() + 9));
    Settle();
    cut.Close();
    EXPECT_TRUE(StepUntil([&] { return Lines("closed: closed by the client inside a frame (9 bytes of it came)") == 1; }, 2));
    EXPECT_TRUE(Served(bystander));
}

TEST_F(ServerHostTest, APausedClientKeepsItsLinkAndItsResumeCheckIsAnswered) {
    RelayClient& paused = JoinHost();
    // Minutes without heartbeats, then the resume check of the game link.
    Advance(899);
    // 899 s is just inside the 900 s of silence the host allows.
    EXPECT_FALSE(paused.closed);
    paused.Send(static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION), {1});
    ASSERT_TRUE(StepUntil([&] { return !paused.inbox.empty(); }, 2));
    const std::vector<RelayClient::Message> got = paused.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT));
    EXPECT_EQ(got[0].body, Bytes{1});
    // A heartbeat is taken and not answered; an unknown id is logged and the link stays.
    paused.Send(static_cast<uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT), {0, 0, 0x80, 0x3f});
    paused.Send(4321, {1});
    Settle();
    EXPECT_TRUE(paused.Take().empty());
    EXPECT_EQ(Lines("message 4321 from link"), 1);
    // Counted from the messages just sent: the clock now stands at 1798 s, so this passes only if
    // the silence is measured from the last message and not from the join.
    Advance(899);
    EXPECT_TRUE(Served(paused));
    // Silence far past the heartbeat period.
    Advance(900.5);
    // The echo in Served began a new silence, so 900.5 s is measured from there and passes the
    // limit by half a second.
    EXPECT_TRUE(Closed(paused));
    EXPECT_EQ(Lines("closed: silent for 900 s"), 1);
}

TEST_F(ServerHostTest, AFloodOfMessagesClosesTheLinkAndTheRateRefills) {
    RelayClient& bystander = JoinHost();
    RelayClient& steady = JoinHost();
    RelayClient& flood = JoinHost();
    const auto burst = [](RelayClient& c, int count) {
        Bytes frames;
        for (int i = 0; i < count; ++i) {
            // Heartbeats get no answer, so the burst loads the message rate and not the send
            // queue. Each needs its own Frame call for its own sequence; copies would be refused
            // as replays.
            const Bytes f = c.Frame(static_cast<uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT), {0, 0, 0, 0});
            frames.insert(frames.end(), f.begin(), f.end());
        }
        c.SendRaw(frames);
    };
    // 100 a second is the limit: a second's worth now and again a second later passes.
    burst(steady, 99);
    Settle();
    Advance(1);
    // Together with the echo of Served below this makes 100 messages at one clock time, exactly
    // the limit, and the link must stay.
    burst(steady, 99);
    Settle();
    EXPECT_TRUE(Served(steady));
    // One more than the limit in a single write, with the clock standing still, so nothing refills
    // in between.
    burst(flood, 101);
    EXPECT_TRUE(Closed(flood));
    EXPECT_EQ(Lines("closed: more than 100 messages a second"), 1);
    EXPECT_TRUE(Served(bystander));
}

TEST_F(ServerHostTest, AClientThatDoesNotReadIsDroppedWithoutHoldingTheHostUp) {
    RelayClient& bystander = JoinHost();
    // Outside the fixture's clients: nobody reads it.
    RelayClient deaf;
    deaf.Open(host.Port(), engine::Guid::Parse(kHostId));
    ASSERT_TRUE(StepUntil([&] { return host.Links().size() == 2; }));
    // The link number comes from the host, since this client never reads its connect result; the
    // newest link is last in the list.
    const int link = host.Links().back();
    double longest = 0;
    // The clock stands still here, so the message allowance does not refill. The line expected
    // below shows that the waiting bytes, not the message rate, closed the link.
    for (int i = 0; i < 400 && host.Connected(link); ++i) {
        deaf.Send(kBurst, {1});
        // Real time, because now_ does not move: a send that blocked on the full socket would show
        // up as a long step.
        const auto start = std::chrono::steady_clock::now();
        Settle(1);
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // What the handler queued in the step on what was already waiting, and the read buffer.
        EXPECT_LE(host.LinkBytes(link), 2 * (256 * 1024 + kBurstCount * (kBurstBytes + 64)) + 8 * 16384);
    }
    EXPECT_FALSE(host.Connected(link));
    EXPECT_EQ(Lines("closed: more than 262144 bytes waiting to be sent: the client does not read"), 1);
    EXPECT_LT(longest, 0.5);
    EXPECT_TRUE(Served(bystander));
    deaf.Close();
}

TEST_F(ServerHostTest, ConnectionsPastTheCapAreRefusedAndAFreedPlaceIsServed) {
    std::vector<RelayClient*> joined;
    for (int i = 0; i < 4; ++i) joined.push_back(&JoinHost());
    // Opened by hand, as JoinHost expects to be accepted and this fifth connection must not be.
    clients.push_back(std::make_unique<RelayClient>());
    RelayClient& extra = *clients.back();
    extra.Open(host.Port(), engine::Guid::Parse(kHostId));
    EXPECT_TRUE(Closed(extra));
    EXPECT_FALSE(extra.accepted.has_value());
    EXPECT_EQ(Lines("[SERVER] a connection refused: 4 links are open, the most served"), 1);
    for (RelayClient* c : joined) EXPECT_TRUE(Served(*c));
    joined.front()->Close();
    // The host has to notice the close first; a join before that would still meet four open links
    // and be refused.
    ASSERT_TRUE(StepUntil([&] { return host.Links().size() == 3; }));
    EXPECT_TRUE(Served(JoinHost()));
}

TEST_F(ServerHostTest, AnIdleLinkGivesBackTheBuffersOfItsLargeFrames) {
    RelayClient& client = JoinHost();
    // Taken before any large frame, as the measure for what the link holds once it is idle again.
    const size_t idle = host.LinkBytes(client.linkId);
    // With the 8-byte header the frame is exactly 16384 bytes, the largest the host takes.
    for (int i = 0; i < 8; ++i) client.Send(kEcho, Bytes(16384 - 8, 1));
    client.Send(kBurst, {1});
    // 8 echoes and 40 burst bodies, 48 messages in all; the sizes below mean something only after
    // the queue has drained.
    ASSERT_TRUE(StepUntil([&] { return client.inbox.size() >= 8 + kBurstCount; }));
    Settle();
    EXPECT_LT(host.LinkBytes(client.linkId), 64u * 1024);
    EXPECT_LE(host.LinkBytes(client.linkId), idle + 3 * 4096);
}

TEST(ServerHostOptionsTest, AnAddressThatIsNotOneIsRefusedWithALine) {
    engine::Log::Clear();
    Server::ServerHost::Options options;
    // A name, not a number: the host does not resolve it, and Start fails.
    options.address = "localhost";
    Server::ServerHost host(options);
    EXPECT_FALSE(host.Start());
    EXPECT_EQ(host.Port(), 0);
    EXPECT_EQ(engine::Log::Entries().back().text, "[SERVER] listen failed: \"localhost\" is not a numeric address");
}

// A port another socket holds at the bind is refused with a line.
TEST(ServerHostOptionsTest, ATakenPortIsRefused) {
    // Port 0 lets the system choose a free port, which the holder then keeps while the host tries
    // to bind it.
    engine::net::TcpListener holder(engine::net::IpAddress::Loopback(), 0);
    holder.Start();
    engine::Log::Clear();
    Server::ServerHost::Options options;
    options.port = holder.LocalPort();
    Server::ServerHost host(options);
    EXPECT_FALSE(host.Start());
    EXPECT_EQ(host.Port(), 0);
    // rfind with position 0 tests for a prefix. The rest of the line is left open.
    EXPECT_EQ(engine::Log::Entries().back().text.rfind("[SERVER] listen failed: ", 0), 0u);
    host.Stop();
    holder.Stop();
}

} // namespace
