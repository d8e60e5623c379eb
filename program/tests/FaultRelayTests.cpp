// The fault relay between a client socket and an echo peer: each fault does what it says to the
// one frame it falls on, every other byte passes unchanged and in order both ways, a frame that
// comes in pieces is still found, and a side that closes closes the other.
#include "testing/FaultRelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using testing_support::CarriedFrame;
using testing_support::Fault;
using testing_support::FaultAction;
using testing_support::FaultDirection;
using testing_support::FaultRelay;
using Bytes = std::vector<uint8_t>;

// A frame as the links write it: size, plain cipher kind, sequence, checksum, id, body.
Bytes Frame(uint16_t id, uint8_t sequence, const Bytes& body) {
    // All two-byte fields are written low byte first, and the size counts the 8 header bytes.
    // Frame(101, 1, {1, 2, 3}) has size 11 and sum 6, so its header is 11, 0, 14, 1, 6, 0, 101, 0.
    // The checksum covers the body alone and keeps the low 16 bits of the sum.
    const size_t size = 8 + body.size();
    uint32_t sum = 0;
    for (uint8_t b : body) sum += b;
    Bytes frame(size);
    const uint8_t header[8] = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), 14, sequence,
                               static_cast<uint8_t>(sum),  static_cast<uint8_t>(sum >> 8), static_cast<uint8_t>(id),
                               static_cast<uint8_t>(id >> 8)};
    std::copy(std::begin(header), std::end(header), frame.begin());
    std::copy(body.begin(), body.end(), frame.begin() + 8);
    return frame;
}

Bytes Join(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Port 0 asks the system for a free port when the address is bound.
sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Reads until the peer closes, or `want` bytes are in, or the guard's seconds pass (a hang).
Bytes ReadFrom(int fd, size_t want = SIZE_MAX, bool* closed = nullptr) {
    // The result may be shorter than `want` after a close or when the guard runs out. `closed` is
    // only ever set to true here, so the caller must start it at false.
    Bytes got;
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.size() < want && std::chrono::steady_clock::now() < guard) {
        pollfd p{fd, POLLIN, 0};
        // The short wait brings the loop back to check the guard even when nothing arrives.
        if (poll(&p, 1, 50) <= 0) continue;
        uint8_t buffer[4096];
        // Never takes more than is still wanted, so later bytes stay in the socket for the next
        // read.
        const ssize_t n = recv(fd, buffer, std::min(sizeof buffer, want - got.size()), 0);
        // A reset link counts as closed, just like an orderly end.
        if (n <= 0) {
            if (closed) *closed = true;
            break;
        }
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}

// The server end: takes one link, keeps what it reads and sends it back, until the link closes
// or it is told to close its side.
class EchoPeer {
public:
    // The socket is already listening when the constructor returns, so a client may connect before
    // the thread gets to accept; the connection waits in the queue.
    EchoPeer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        // Reads back the port the system chose, in place of the 0 that was bound.
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started in the constructor's body, when every member exists, including those declared
        // after thread_.
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread polls the listener, so it must be joined before the listener is closed. Serve
    // notices stop_ within one poll of 20 ms.
    ~EchoPeer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    int Port() const { return port_; }
    // Closes its side once it has read `bytes`.
    void CloseAfter(size_t bytes) { closeAfter_ = bytes; }
    // What it read, once its link ended (or the guard passed).
    Bytes Received() {
        // Waiting for the end of the link makes the bytes complete; if the guard passes first, the
        // caller gets what has come in so far.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ended_ && std::chrono::steady_clock::now() < guard) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::lock_guard lock(mutex_);
        return received_;
    }
    bool Ended() const { return ended_; }
    // When each byte count was reached.
    std::chrono::steady_clock::time_point ReachedAt(size_t bytes) {
        std::lock_guard lock(mutex_);
        // Entries are in rising order, so the first one that is large enough marks the read that
        // reached the count. Reads may join frames: asked for 25, an entry of 34 answers if all
        // the bytes came at once.
        for (const auto& [count, at] : reached_)
            if (count >= bytes) return at;
        return std::chrono::steady_clock::time_point::max();
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    // The test's thread and the serving thread share these flags and the limit without a lock;
    // received_ and reached_ are guarded by mutex_.
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    std::atomic<size_t> closeAfter_{SIZE_MAX};
    std::mutex mutex_;
    Bytes received_;
    // One entry for each read: the total so far and the time it was reached.
    std::vector<std::pair<size_t, std::chrono::steady_clock::time_point>> reached_;

    // Serves a single connection and then ends. If it is told to stop before a client comes, it
    // returns without setting ended_.
    void Serve() {
        pollfd p{listener_, POLLIN, 0};
        while (!stop_ && poll(&p, 1, 20) <= 0) {
        }
        if (stop_) return;
        const int fd = accept(listener_, nullptr, nullptr);
        const int on = 1;
        // Sends small echoes at once instead of letting the system gather them.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        while (!stop_) {
            pollfd q{fd, POLLIN, 0};
            if (poll(&q, 1, 20) <= 0) continue;
            uint8_t buffer[4096];
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            size_t total = 0;
            {
                // The lock covers only the bookkeeping, so a send that blocks does not hold up a
                // test asking for the bytes or times.
                std::lock_guard lock(mutex_);
                received_.insert(received_.end(), buffer, buffer + n);
                total = received_.size();
                reached_.emplace_back(total, std::chrono::steady_clock::now());
            }
            // MSG_NOSIGNAL turns a send on a closed link into an error return; otherwise the
            // signal would end the test program.
            send(fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
            // Checked after the echo, so the bytes that reach the limit are still sent back before
            // the close.
            if (total >= closeAfter_) break;
        }
        close(fd);
        // Set last: whoever sees ended_ finds the bytes complete and the socket closed.
        ended_ = true;
    }
};

// The client end, connected through the relay.
class Client {
public:
    // A failed connect is only recorded; the tests check Connected() before they send.
    explicit Client(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in address = Loopback(port);
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() {
        if (fd_ >= 0) close(fd_);
    }
    bool Connected() const { return connected_; }
    // Hands all bytes over in one call, so one read at the other end may hold several frames.
    void Send(const Bytes& bytes) const { send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // One byte a write, each after a moment, so the relay reads the frame in pieces.
    void SendInPieces(const Bytes& bytes) const {
        for (uint8_t b : bytes) {
            send(fd_, &b, 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    Bytes Read(size_t want, bool* closed = nullptr) const { return ReadFrom(fd_, want, closed); }
    // Ends only the sending direction: the peer reads the end of the stream while its remaining
    // bytes can still be read here.
    void CloseWrite() const { shutdown(fd_, SHUT_WR); }
    void Close() {
        close(fd_);
        // Keeps the destructor from closing the same descriptor a second time.
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// The three frames are 11, 14 and 9 bytes long, 34 together. Their ids, sequences and bodies all
// differ, so a lost, doubled or swapped frame shows in a plain comparison of the bytes.
const Bytes kFirst = Frame(101, 1, {1, 2, 3});
const Bytes kSecond = Frame(102, 2, {4, 5, 6, 7, 8, 9});
const Bytes kThird = Frame(103, 3, {10});

struct ActionCase {
    const char* name;
    // The initialisers below give the direction, the frame id (0 for any id), which matching frame
    // is hit counting from 1, the action and, for a delay, its length.
    Fault fault;
    Bytes reachesServer;  // what the echo peer reads
    Bytes reachesClient;  // what comes back to the client (a cut: at most this much)
    // Chooses how the test ends: by waiting for the relay to cut the link, or by closing it from
    // the client.
    bool cuts;
};

// The whole header and half the body, rounded down: kSecond has 6 body bytes, so 8 + 3 = 11 of its
// 14 bytes remain.
Bytes Half(const Bytes& frame) {
    return Bytes(frame.begin(), frame.begin() + 8 + static_cast<std::ptrdiff_t>((frame.size() - 8) / 2));
}

// The peer echoes what it reads, so a fault on the way to the server shows in both expected
// streams, while one on the way to the client leaves the server's complete. The table is built
// from the frames above and must stay below them, as globals in one source file are initialised in
// order.
const ActionCase kActions[] = {
    {"DropToServer", {FaultDirection::ToServer, 102, 1, FaultAction::Drop}, Join({kFirst, kThird}), Join({kFirst, kThird}),
     false},
    {"DropToClient", {FaultDirection::ToClient, 102, 1, FaultAction::Drop}, Join({kFirst, kSecond, kThird}),
     Join({kFirst, kThird}), false},
    {"DoubleToServer", {FaultDirection::ToServer, 102, 1, FaultAction::Double}, Join({kFirst, kSecond, kSecond, kThird}),
     Join({kFirst, kSecond, kSecond, kThird}), false},
    {"DoubleToClient", {FaultDirection::ToClient, 103, 1, FaultAction::Double}, Join({kFirst, kSecond, kThird}),
     Join({kFirst, kSecond, kThird, kThird}), false},
    {"DelayToServer", {FaultDirection::ToServer, 102, 1, FaultAction::Delay, std::chrono::milliseconds(300)},
     Join({kFirst, kSecond, kThird}), Join({kFirst, kSecond, kThird}), false},
    {"NthFrameOfAnyId", {FaultDirection::ToServer, 0, 3, FaultAction::Drop}, Join({kFirst, kSecond}), Join({kFirst, kSecond}),
     false},
    {"CutBeforeToServer", {FaultDirection::ToServer, 102, 1, FaultAction::CutBefore}, kFirst, kFirst, true},
    {"CutAfterToServer", {FaultDirection::ToServer, 102, 1, FaultAction::CutAfter}, Join({kFirst, kSecond}),
     Join({kFirst, kSecond}), true},
    {"CutInsideToServer", {FaultDirection::ToServer, 102, 1, FaultAction::CutInside}, Join({kFirst, Half(kSecond)}),
     Join({kFirst, Half(kSecond)}), true},
    {"CutBeforeToClient", {FaultDirection::ToClient, 102, 1, FaultAction::CutBefore}, Join({kFirst, kSecond, kThird}), kFirst,
     true},
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ActionCase& c, std::ostream* out) { *out << c.name; }

class FaultRelayActions : public ::testing::TestWithParam<ActionCase> {};

// Sends the three frames through a relay armed with one fault and compares what arrives at each
// end with the case's streams.
TEST_P(FaultRelayActions, TheFaultFallsOnItsFrameAloneAndTheRestPassesUnchanged) {
    const ActionCase& c = GetParam();
    EchoPeer echo;
    FaultRelay relay({echo.Port()});
    ASSERT_GT(relay.Port(0), 0);
    // Armed before the client connects, so the first frame cannot pass ahead of the fault.
    relay.Arm(c.fault);
    Client client(relay.Port(0));
    ASSERT_TRUE(client.Connected());
    // Taken before the send, so the time measured below cannot come out shorter than the delay
    // really held.
    const auto sent = std::chrono::steady_clock::now();
    client.Send(Join({kFirst, kSecond, kThird}));
    bool closed = false;
    if (c.cuts) {
        // Asks for more than can come, so the read ends with the close, which is what a cut must
        // bring.
        const Bytes back = client.Read(SIZE_MAX, &closed);
        EXPECT_TRUE(closed) << "the client's side closed";
        // Echoes still under way when the link is cut may be lost, so the client's bytes need only
        // be a beginning of the expected stream; the server's must match in full.
        EXPECT_LE(back.size(), c.reachesClient.size());
        // The smaller length keeps the range inside the expected bytes even when the check above
        // has failed, since EXPECT_LE lets the test go on.
        EXPECT_EQ(back, Bytes(c.reachesClient.begin(), c.reachesClient.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                                       back.size(), c.reachesClient.size()))));
        EXPECT_EQ(echo.Received(), c.reachesServer);
        EXPECT_TRUE(echo.Ended()) << "the server's side closed";
    } else {
        // Stops at the expected length, so the link must still be open at this point.
        EXPECT_EQ(client.Read(c.reachesClient.size(), &closed), c.reachesClient);
        EXPECT_FALSE(closed);
        // The peer reads the end of the stream, leaves its loop and closes, which lets Received
        // return without waiting out its guard.
        client.CloseWrite();
        EXPECT_EQ(echo.Received(), c.reachesServer);
        // A surplus byte, such as a frame doubled by mistake, would turn up in this last read.
        EXPECT_TRUE(client.Read(SIZE_MAX, &closed).empty());
        EXPECT_TRUE(closed) << "the server's close reached the client";
    }
    ASSERT_TRUE(relay.Fired());
    EXPECT_EQ(relay.FiredOn().direction, c.fault.direction);
    if (c.fault.action == FaultAction::Delay) {
        // 11 + 14 = 25 bytes mark the arrival of the delayed second frame; the first is not held
        // and would be too early to measure.
        EXPECT_GE(echo.ReachedAt(kFirst.size() + kSecond.size()) - sent, c.fault.delay) << "held at least its delay";
    }
}

// The case's name becomes part of the test's name, so it may hold only letters and digits and must
// be unique in the table.
INSTANTIATE_TEST_SUITE_P(FaultRelay, FaultRelayActions, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

TEST(FaultRelay, WithoutAFaultEveryByteAndFrameIsCarriedBothWaysInOrder) {
    EchoPeer echo;
    FaultRelay relay({echo.Port()});
    Client client(relay.Port(0));
    ASSERT_TRUE(client.Connected());
    const Bytes frames = Join({kFirst, kSecond, kThird});
    client.Send(frames);
    EXPECT_EQ(client.Read(frames.size()), frames);
    client.CloseWrite();
    EXPECT_EQ(echo.Received(), frames);
    const std::vector<CarriedFrame> carried = relay.Carried();
    // Three frames out and the same three echoed back. Entries i and 3 + i are one frame in its
    // two directions; for i = 1 both have id 102.
    ASSERT_EQ(carried.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(carried[i].direction, FaultDirection::ToServer);
        EXPECT_EQ(carried[i].id, static_cast<uint16_t>(101 + i));
        EXPECT_EQ(carried[i].sequence, static_cast<uint8_t>(1 + i));
        EXPECT_EQ(carried[3 + i].direction, FaultDirection::ToClient);
        EXPECT_EQ(carried[3 + i].id, static_cast<uint16_t>(101 + i));
    }
    EXPECT_FALSE(relay.Fired());
    // The single client made one connection on the relay's first port.
    EXPECT_EQ(relay.Accepted(0), 1);
}

TEST(FaultRelay, AFrameThatComesInPiecesIsFoundAndPassedWhole) {
    EchoPeer echo;
    FaultRelay relay({echo.Port()});
    relay.Arm({FaultDirection::ToServer, 103, 1, FaultAction::Drop});
    Client client(relay.Port(0));
    ASSERT_TRUE(client.Connected());
    // The relay has to put each header together from single bytes before it can tell the id. The
    // last frame has no body, so it is just the 8 header bytes, and it shows that the stream goes
    // on correctly after the dropped frame.
    client.SendInPieces(Join({kFirst, kSecond, kThird, Frame(104, 4, {})}));
    const Bytes expected = Join({kFirst, kSecond, Frame(104, 4, {})});
    EXPECT_EQ(client.Read(expected.size()), expected);
    client.CloseWrite();
    EXPECT_EQ(echo.Received(), expected);
    EXPECT_EQ(relay.FiredOn().id, 103);
}

// Bytes that no frame can start with (a size field below the header's) pass as they come.
TEST(FaultRelay, BytesThatAreNoFramePassUnchanged) {
    EchoPeer echo;
    FaultRelay relay({echo.Port()});
    // Would fall on the second frame of any id. That it never fires shows that neither the stray
    // bytes nor kSecond behind them is counted as a frame.
    relay.Arm({FaultDirection::ToServer, 0, 2, FaultAction::Drop});
    Client client(relay.Port(0));
    ASSERT_TRUE(client.Connected());
    // The stray part starts with 3, 0, a size of 3, which is less than the 8 bytes a header takes.
    const Bytes stream = Join({kFirst, Bytes{3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, kSecond});
    client.Send(stream);
    EXPECT_EQ(client.Read(stream.size()), stream);
    client.CloseWrite();
    EXPECT_EQ(echo.Received(), stream);
    EXPECT_FALSE(relay.Fired());
}

TEST(FaultRelay, TheClientClosingClosesTheServerSideWithItsUnfinishedFramePassedOn) {
    EchoPeer echo;
    FaultRelay relay({echo.Port()});
    Client client(relay.Port(0));
    ASSERT_TRUE(client.Connected());
    // Five bytes do not even fill a header, so the relay cannot know the frame's id or wait for
    // its end.
    const Bytes partial(kSecond.begin(), kSecond.begin() + 5);
    client.Send(Join({kFirst, partial}));
    // The echo proves that the link works in both directions before the client closes it.
    EXPECT_EQ(client.Read(kFirst.size()), kFirst);
    client.Close();
    // All 16 bytes must arrive, the 5 of the unfinished frame included.
    EXPECT_EQ(echo.Received(), Join({kFirst, partial}));
    EXPECT_TRUE(echo.Ended());
}

TEST(FaultRelay, TheServerClosingClosesTheClientSideAfterWhatItSent) {
    EchoPeer echo;
    // Set before a client can connect, so the peer knows its limit of 11 bytes from the first
    // read.
    echo.CloseAfter(kFirst.size());
    FaultRelay relay({echo.Port()});
    Client client(relay.Port(0));
    ASSERT_TRUE(client.Connected());
    client.Send(kFirst);
    bool closed = false;
    // With no byte limit the read goes on until the close, so the frame must come first and
    // nothing may follow it.
    EXPECT_EQ(client.Read(SIZE_MAX, &closed), kFirst);
    EXPECT_TRUE(closed);
}

// The login answer names the game server's port: the client is sent to the relay's instead, the
// frame's checksum written anew; the same bytes going to the server are left alone.
TEST(FaultRelay, ThePortAServerAnnouncesIsTheRelaysOnTheWayToTheClient) {
    EchoPeer echo;
    FaultRelay relay({echo.Port()});
    // Each pair holds the port to look for and the one to put in its place.
    relay.SetRewrite(testing_support::AnnouncedPorts({{5000, 6000}}));
    Client client(relay.Port(0));
    ASSERT_TRUE(client.Connected());
    auto join = [](uint16_t port) {
        Bytes body{0, 1, 0, 0, 0, 0, 0, 9, 0};
        for (char c : std::string("127.0.0.1")) body.push_back(static_cast<uint8_t>(c));
        // The port goes in low byte first: 5000 is 136, 19 and 6000 is 112, 23. The body's sum
        // therefore drops by 20, and a frame with only the port replaced would carry a wrong
        // checksum.
        body.insert(body.end(), {static_cast<uint8_t>(port), static_cast<uint8_t>(port >> 8), 0, 0, 0, 0});
        return body;
    };
    const Bytes sent = Frame(12002, 1, join(5000));
    client.Send(sent);
    // The expected frame is built from the new body, so its checksum is compared along with the
    // port.
    EXPECT_EQ(client.Read(sent.size()), Frame(12002, 1, join(6000)));
    client.CloseWrite();
    // The peer got the frame with port 5000, so the change was made only on the way back.
    EXPECT_EQ(echo.Received(), sent);
}

} // namespace
