/*
 * Drives TcpClient and TcpListener over real loopback sockets. Connects progress only while frames
 * run, so the tests step Engine::Frame until a condition holds, while reads, flushes and accepts
 * are called directly. LoopbackPeer plays a scripted remote end that sends, stalls, closes or
 * resets. Most tests set time-outs on the client, so a broken wait ends as a failure and not as a
 * hang. The last socket test uses a plain socket in place of another process, and name lookup is
 * tested at the end.
 */
#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/net/Dns.h"
#include "engine/net/LoopbackLedger.h"
#include "engine/net/TcpClient.h"
#include "engine/net/TcpListener.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::net {
namespace {

using Bytes = std::vector<uint8_t>;
using Testing::LoopbackPeer;
using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Helpers shared by the tests: stepping frames, making a connected client, finding a refused port,
// and reading or generating bytes.
class TcpTest : public EngineFixture {
protected:
    // Runs frames, with short real pauses so the kernel can progress, until the predicate holds.
    static bool FramesUntil(const std::function<bool()>& predicate, double seconds = 5) {
        const auto start = SteadyClock::now();
        // The predicate is tested before the clock, so a condition that already holds runs no
        // frame. The limit is looked at only between frames, so one slow frame can overrun it.
        while (!predicate()) {
            if (SecondsSince(start) > seconds) return false;
            Engine::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A client connected to the port through the frame loop.
    static TcpClient ConnectTo(int port) {
        TcpClient client;
        std::optional<ConnectResult> result;
        // The callback writes to a local, which works because it runs inside the FramesUntil call
        // below. The server need not accept first: the kernel completes the connection while it
        // waits in the listen queue.
        client.ConnectAsync({IpAddress::Loopback()}, port, [&](const ConnectResult& r) { result = r; });
        EXPECT_TRUE(FramesUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(result && result->Succeeded()) << (result ? result->message : "no result");
        return client;
    }

    // A port nothing listens on.
    static int ClosedPort() {
        // The listener gets a free port and is stopped by its destructor on return, after the port
        // number has been read. A connect to that port is then refused.
        TcpListener listener(IpAddress::Loopback(), 0);
        listener.Start();
        return listener.LocalPort();
    }

    // Reads until `count` bytes came or the peer closed.
    static Bytes ReadBytes(TcpClient& client, size_t count) {
        Bytes out;
        uint8_t buffer[4096];
        while (out.size() < count) {
            // The request is capped at what is still missing, so bytes beyond count stay in the
            // socket for the next read. With count 5000, the reads ask for at most 4096 and then
            // 904. A time-out leaves this helper as the IoException from Read.
            const int got = client.Read(std::span(buffer, std::min(sizeof buffer, count - out.size())));
            if (got == 0) break;
            out.insert(out.end(), buffer, buffer + got);
        }
        return out;
    }

    static Bytes Pattern(size_t n) {
        Bytes bytes(n);
        // The i / 256 term shifts each run of 256 bytes against the one before: byte 0 is 0 and
        // byte 256 is 1. Lost or swapped chunks therefore show up in a comparison.
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + i / 256);
        return bytes;
    }
};

TEST_F(TcpTest, ConnectCompletesOnTheMainThreadInALaterFrameOnce) {
    TcpListener listener(IpAddress::Loopback(), 0);
    listener.Start();
    ASSERT_GT(listener.LocalPort(), 0);
    EXPECT_FALSE(listener.AcceptTcpClient().has_value());  // nothing waits: no blocking

    TcpClient client;
    int calls = 0;
    int callFrame = -1;
    std::thread::id callThread;
    ConnectResult result;
    const int startFrame = Time::FrameCount();
    client.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(), [&](const ConnectResult& r) {
        ++calls;
        callFrame = Time::FrameCount();
        callThread = std::this_thread::get_id();
        result = r;
    });
    // Even if the kernel connects at once, the callback must not run from inside ConnectAsync.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(client.Connected());
    // A connect still under way blocks another one, just as an established connection does.
    EXPECT_THROW(client.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(), nullptr), InvalidOperationException);

    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    EXPECT_GT(callFrame, startFrame);
    EXPECT_EQ(callThread, std::this_thread::get_id());
    EXPECT_TRUE(result.Succeeded());
    EXPECT_TRUE(result.message.empty());
    EXPECT_TRUE(client.Connected());

    // A connect begun from within a callback completes in a later frame still.
    TcpClient second;
    // Both frame numbers start at -1, and the wait below ends when the inner callback has stored a
    // real one.
    int secondFrame = -1;
    int firstFrame = -1;
    TcpClient first;
    first.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(), [&](const ConnectResult&) {
        firstFrame = Time::FrameCount();
        second.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(),
                            [&](const ConnectResult&) { secondFrame = Time::FrameCount(); });
    });
    ASSERT_TRUE(FramesUntil([&] { return secondFrame > 0; }));
    EXPECT_GT(secondFrame, firstFrame);

    std::optional<TcpClient> server;
    // Three connections are queued by now and accept hands out the oldest, so this is the server
    // end of client, not of first or second. That is why the bytes written here arrive at client.
    ASSERT_TRUE(FramesUntil([&] { return (server = listener.AcceptTcpClient()).has_value(); }));
    server->Write(Bytes{'h', 'i'});
    server->Flush();
    client.SetReceiveTimeout(2000);
    EXPECT_EQ(ReadBytes(client, 2), (Bytes{'h', 'i'}));
    // Extra frames give a wrongly repeated callback the chance to show up in the count.
    Engine::RunFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TcpTest, ConnectTriesTheAddressesInOrderAndReportsTheLastError) {
    TcpListener listener(IpAddress::Loopback(), 0);
    listener.Start();
    const int open = listener.LocalPort();
    // Taken while the first listener still holds its own port, so the two numbers differ.
    const int closed = ClosedPort();
    struct Case {
        const char* name;
        std::vector<IpAddress> addresses;
        int port;
        bool connects;
    };
    // The listener is bound to the IPv4 loopback only. In the third case the IPv6 address
    // therefore fails first, and the connect must go on to the next address with the same port.
    const std::vector<Case> cases = {
        {"a closed port", {IpAddress::Loopback()}, closed, false},
        {"both families closed", {IpAddress::IPv6Loopback(), IpAddress::Loopback()}, closed, false},
        {"the second address listens", {IpAddress::IPv6Loopback(), IpAddress::Loopback()}, open, true},
        {"the first address listens", {IpAddress::Loopback(), IpAddress::IPv6Loopback()}, open, true},
    };
    for (const Case& c : cases) {
        TcpClient client;
        std::optional<ConnectResult> result;
        const int startFrame = Time::FrameCount();
        int callFrame = -1;
        client.ConnectAsync(c.addresses, c.port, [&](const ConnectResult& r) {
            result = r;
            callFrame = Time::FrameCount();
        });
        ASSERT_TRUE(FramesUntil([&] { return result.has_value(); })) << c.name;
        EXPECT_GT(callFrame, startFrame) << c.name;
        EXPECT_EQ(result->Succeeded(), c.connects) << c.name;
        EXPECT_EQ(client.Connected(), c.connects) << c.name;
        if (!c.connects) {
            EXPECT_EQ(result->error, ECONNREFUSED) << c.name;
            EXPECT_EQ(result->message, "Connection refused") << c.name;
            // An unconnected client is refused even for an empty buffer, which needs no data at
            // all.
            EXPECT_THROW(client.Read(std::span<uint8_t>()), InvalidOperationException) << c.name;
        }
        // Empties the accept queue, so that connections of one case do not pile up for the next.
        while (listener.AcceptTcpClient()) {}
    }
}

TEST_F(TcpTest, ClosingBeforeTheConnectCompletesDropsTheCallback) {
    TcpListener listener(IpAddress::Loopback(), 0);
    listener.Start();
    int calls = 0;
    {
        // Leaving the scope destroys the client in mid-connect, which must drop the callback just
        // as Close does.
        TcpClient gone;
        gone.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(), [&](const ConnectResult&) { ++calls; });
    }
    TcpClient closed;
    closed.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(), [&](const ConnectResult&) { ++calls; });
    closed.Close();
    // The same client may connect again after closing.
    closed.ConnectAsync({IpAddress::Loopback()}, listener.LocalPort(), [&](const ConnectResult&) { calls += 10; });
    EXPECT_TRUE(FramesUntil([&] { return calls > 0; }));
    // The wait above ends at the first callback; these frames let a late one spoil the total.
    Engine::RunFrames(5);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(closed.Connected());
    EXPECT_THROW(TcpClient().ConnectAsync({}, 1, nullptr), ArgumentException);
}

TEST_F(TcpTest, AnUnconnectedClientRefusesEveryOperation) {
    TcpClient client;
    uint8_t byte = 0;
    // Write is on the list although it only adds to the batch: it too needs an open socket.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"Available", [&] { client.Available(); }},
        {"Read", [&] { client.Read(std::span(&byte, 1)); }},
        {"Peek", [&] { client.Peek(1); }},
        {"Write", [&] { client.Write(Bytes{1}); }},
        {"Flush", [&] { client.Flush(); }},
        {"Poll", [&] { client.Poll(SelectMode::Read, 0); }},
        {"Shutdown", [&] { client.Shutdown(SocketShutdown::Both); }},
    };
    for (const auto& [name, operation] : operations) EXPECT_THROW(operation(), InvalidOperationException) << name;
    client.Close();  // harmless
}

TEST_F(TcpTest, ReadWaitsAtMostTheReceiveTimeout) {
    LoopbackPeer peer;
    // The peer accepts but sends nothing and does not close, so only the time-out can end the
    // calls below.
    peer.Accept().Stall(-1);
    ASSERT_TRUE(peer.Start());
    TcpClient client = ConnectTo(peer.Port());
    client.SetReceiveTimeout(150);
    EXPECT_EQ(client.Available(), 0);
    EXPECT_FALSE(client.Poll(SelectMode::Read, 0));
    EXPECT_TRUE(client.Poll(SelectMode::Write, 0));
    uint8_t buffer[8];
    for (const char* what : {"read", "peek"}) {
        const auto start = SteadyClock::now();
        try {
            if (what[0] == 'r')
                client.Read(buffer);
            else
                client.Peek(1);
            ADD_FAILURE() << what << " returned without data";
        } catch (const IoException& e) {
            EXPECT_EQ(e.Message(), "Connection timed out") << what;
        }
        // The lower bound shows that the call really waited and allows a little for timer rounding
        // below 150 ms. The upper one is wide, so a busy machine does not fail the test.
        EXPECT_GE(SecondsSince(start), 0.14) << what;
        EXPECT_LT(SecondsSince(start), 2.0) << what;
    }
}

// What the client sees of a peer that ends the connection, with and without bytes in flight.
TEST_F(TcpTest, APeersEndIsSeenByPollPeekAndRead) {
    struct Case {
        const char* name;
        Bytes sent;
        bool reset;
    };
    const std::vector<Case> cases = {
        {"close", {}, false},
        {"close after a partial frame", {0x10, 0x00, 0x01}, false},
        {"reset", {}, true},
    };
    for (const Case& c : cases) {
        LoopbackPeer peer;
        peer.Accept().Send(c.sent);
        // The reset waits for the client's byte: a reset before the connect completed would be
        // the connect's failure, not the peer's end.
        if (c.reset)
            peer.Read(1).Abort();
        else
            peer.Close();
        ASSERT_TRUE(peer.Start());
        TcpClient client = ConnectTo(peer.Port());
        client.SetReceiveTimeout(2000);
        if (c.reset) {
            // This byte satisfies the peer's Read(1) and so sets off its reset, now that the
            // connect has completed.
            client.Write(Bytes{0});
            client.Flush();
        }
        ASSERT_TRUE(peer.WaitDone(5)) << c.name;
        EXPECT_EQ(peer.Failure(), "") << c.name;
        // The peer has finished its script, but the kernel may deliver the end a moment later, so
        // the state is polled for.
        ASSERT_TRUE(FramesUntil([&] { return client.Poll(SelectMode::Read, 0); })) << c.name;
        if (!c.sent.empty()) {
            EXPECT_EQ(client.Available(), static_cast<int>(c.sent.size())) << c.name;
            EXPECT_EQ(client.Peek(1), 1) << c.name;
            // Asks for more than was sent, so the loop runs on until the close. All three bytes
            // must still be there, since Peek took none.
            EXPECT_EQ(ReadBytes(client, 64), c.sent) << c.name;
            // With the data gone the socket stays readable, because the peer's close counts as
            // readable too. Only a read or peek that returns 0 tells the two apart.
            EXPECT_TRUE(client.Poll(SelectMode::Read, 0)) << c.name;
        }
        uint8_t buffer[8];
        if (c.reset) {
            // A reset is an error and leaves the client disconnected, whereas an orderly close
            // reads as 0, however often it is asked.
            EXPECT_THROW(client.Read(buffer), IoException) << c.name;
            EXPECT_FALSE(client.Connected()) << c.name;
        } else {
            EXPECT_EQ(client.Peek(1), 0) << c.name;
            EXPECT_EQ(client.Read(buffer), 0) << c.name;
            EXPECT_EQ(client.Read(buffer), 0) << c.name;
        }
    }
}

TEST_F(TcpTest, ABatchGoesOnlyAtFlushAndArrivesWhole) {
    const Bytes data = Pattern(1 << 20);
    LoopbackPeer peer;
    peer.Accept().Read(data.size()).ReadUntilClosed();
    ASSERT_TRUE(peer.Start());
    TcpClient client = ConnectTo(peer.Port());
    // Far smaller than the batch of 1,048,576 bytes, so the flush has to wait for room and
    // continue after partial writes.
    client.SetSendBufferSize(16384);
    client.SetNoDelay(true);
    client.SetSendTimeout(5000);
    // 1048 pieces of 1000 bytes and a last one of 576, which the min keeps within the data.
    for (size_t at = 0; at < data.size(); at += 1000)
        client.Write(std::span(data).subspan(at, std::min<size_t>(1000, data.size() - at)));
    // Gives bytes sent too early the time to arrive, so that the check below means something.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(peer.Received().empty());  // nothing is written before the flush
    client.Flush();
    client.Flush();  // an empty batch sends nothing
    // Lets the peer's ReadUntilClosed come to its end; without it WaitDone would run into its
    // limit.
    client.Shutdown(SocketShutdown::Both);
    ASSERT_TRUE(peer.WaitDone(10));
    EXPECT_EQ(peer.Failure(), "");
    // Compared inside EXPECT_TRUE, so a mismatch does not print a megabyte of bytes.
    EXPECT_TRUE(peer.Received() == data);
}

// Peers that stop in the middle of a transfer: the client's reads and flushes end at their
// time-outs or at the close, never hang.
TEST_F(TcpTest, AStallingOrClosingPeerMidTransferEndsTheTransfer) {
    const Bytes frame = Pattern(10);
    const Bytes half(frame.begin(), frame.begin() + 5);
    for (bool closes : {false, true}) {
        LoopbackPeer peer;
        peer.Accept().Send(half);
        if (closes)
            peer.Close();
        else
            peer.Stall(-1);
        ASSERT_TRUE(peer.Start());
        TcpClient client = ConnectTo(peer.Port());
        client.SetReceiveTimeout(150);
        // Asks for exactly the half that was sent, so this read meets neither the close nor the
        // time-out; the next one does.
        EXPECT_EQ(ReadBytes(client, 5), half) << closes;
        uint8_t rest[5];
        if (closes) {
            EXPECT_EQ(client.Read(rest), 0);
        } else {
            EXPECT_THROW(client.Read(rest), IoException);
        }
    }

    // A peer that takes nothing: the flush gives up at the send time-out.
    LoopbackPeer peer;
    peer.Accept().Stall(-1);
    ASSERT_TRUE(peer.Start());
    TcpClient client = ConnectTo(peer.Port());
    client.SetSendBufferSize(16384);
    client.SetSendTimeout(200);
    // 64 MiB is far more than the socket buffers at both ends hold, so the flush is bound to stall
    // once they are full.
    client.Write(Pattern(64 << 20));
    const auto start = SteadyClock::now();
    try {
        client.Flush();
        ADD_FAILURE() << "a flush to a peer that reads nothing completed";
    } catch (const IoException& e) {
        EXPECT_EQ(e.Message(), "Connection timed out");
    }
    EXPECT_LT(SecondsSince(start), 3.0);
    // A flush that timed out may have sent part of its batch, and the client counts as
    // disconnected afterwards. SendNow below differs: taking only a part is its normal result and
    // the connection stays up.
    EXPECT_FALSE(client.Connected());

    // SendNow never waits: it takes what the socket holds.
    LoopbackPeer stalled;
    stalled.Accept().Stall(-1);
    ASSERT_TRUE(stalled.Start());
    TcpClient sender = ConnectTo(stalled.Port());
    sender.SetSendBufferSize(16384);
    const Bytes big = Pattern(64 << 20);
    const auto begun = SteadyClock::now();
    const size_t taken = sender.SendNow(big);
    EXPECT_GT(taken, 0u);
    // The socket has room for only part of the data; the returned count tells the caller where to
    // go on.
    EXPECT_LT(taken, big.size());
    EXPECT_LT(SecondsSince(begun), 1.0);
    EXPECT_TRUE(sender.Connected());
}

TEST_F(TcpTest, ListenersPickFreePortsAndAcceptWithoutWaiting) {
    TcpListener a(IpAddress::Loopback(), 0);
    TcpListener b(IpAddress::Loopback(), 0);
    a.Start();
    b.Start();
    EXPECT_GT(a.LocalPort(), 0);
    EXPECT_NE(a.LocalPort(), b.LocalPort());
    TcpListener taken(IpAddress::Loopback(), a.LocalPort());
    // SO_REUSEADDR does not let two sockets listen on the same address and port, so the bind or
    // listen fails while a is active.
    EXPECT_THROW(taken.Start(), IoException);
    EXPECT_FALSE(taken.Active());

    EXPECT_FALSE(a.Pending());
    TcpClient client = ConnectTo(a.LocalPort());
    ASSERT_TRUE(FramesUntil([&] { return a.Pending(); }));
    std::optional<TcpClient> accepted = a.AcceptTcpClient();
    ASSERT_TRUE(accepted.has_value());
    EXPECT_TRUE(accepted->Connected());
    EXPECT_FALSE(a.AcceptTcpClient().has_value());
    a.Stop();
    // A stopped listener throws, which keeps it distinct from a running one with nothing waiting.
    EXPECT_THROW(a.AcceptTcpClient(), InvalidOperationException);
}

TEST_F(TcpTest, APeerOfAnotherProcessToldOfIsWaitedForAsOneHere) {
    TcpListener listener(IpAddress::Loopback(), 0);
    listener.Start();
    const int port = listener.LocalPort();
    // A plain socket stands for the other process: this process's ledger never sees it.
    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(other, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port field is still 0, so the kernel picks one. Binding before the connect makes the
    // number known early enough to announce it.
    ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    socklen_t length = sizeof at;
    ::getsockname(other, reinterpret_cast<sockaddr*>(&at), &length);
    const int otherPort = ntohs(at.sin_port);
    const std::string message(300, 'x');
    // Announces the connection by its two ports together with the 300 bytes to expect, before
    // either exists.
    TellLoopbackPeer(port, otherPort, message.size());
    EXPECT_EQ(LoopbackAwaitingAccept(port), 1);
    // Connects after 50 ms and sends after another 50 ms, so both the accept and the read start
    // too early and must wait. The lambda uses locals by reference; the join below keeps them
    // alive long enough.
    std::thread peer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(static_cast<uint16_t>(port));
        if (::connect(other, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::send(other, message.data(), message.size(), 0);
    });
    // The accept waits for the connection told of, the read for the bytes.
    std::optional<TcpClient> accepted = listener.AcceptTcpClient();
    const int waiting = LoopbackAwaitingAccept(port);
    const int available = accepted ? accepted->Available() : -1;
    // Larger than the message, so a result of 300 is what arrived and not the size of the buffer.
    Bytes got(400);
    const int read = accepted ? accepted->Read(got) : -1;
    // Joined before the first ASSERT that follows: a failed one returns from the test, and
    // destroying a thread that is still joinable ends the program.
    peer.join();
    ASSERT_TRUE(accepted.has_value());
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(available, 300);
    EXPECT_EQ(read, 300);
    bool listed = false;
    for (const LoopbackLink& link : LoopbackLinks()) {
        // The list may hold links of other connections, so both ports must match.
        if (link.localPort != port || link.peerPort != otherPort) continue;
        listed = true;
        EXPECT_EQ(link.received, 300u);
        EXPECT_EQ(link.sent, 0u);
    }
    EXPECT_TRUE(listed);
    accepted->Close();
    ::close(other);
}

TEST(DnsTest, ResolvesLoopbackNamesAndRejectsAnEmptyOne) {
    const std::vector<IpAddress> numeric = Dns::GetHostAddresses("127.0.0.1");
    ASSERT_EQ(numeric.size(), 1u);
    EXPECT_EQ(numeric[0], IpAddress::Loopback());
    const std::vector<IpAddress> six = Dns::GetHostAddresses("::1");
    ASSERT_EQ(six.size(), 1u);
    EXPECT_EQ(six[0].GetFamily(), IpAddress::Family::V6);
    EXPECT_EQ(six[0].ToString(), "::1");
    const std::vector<IpAddress> local = Dns::GetHostAddresses("localhost");
    ASSERT_FALSE(local.empty());
    // The system decides whether localhost gives the IPv4 address, the IPv6 one or both, so any
    // mix of the two passes.
    for (const IpAddress& a : local)
        EXPECT_TRUE(a == IpAddress::Loopback() || a == IpAddress::IPv6Loopback()) << a.ToString();
    EXPECT_THROW(Dns::GetHostAddresses(""), IoException);
    // Parse accepts numeric addresses only; names have to go through Dns.
    EXPECT_THROW(IpAddress::Parse("localhost"), FormatException);
}

} // namespace
} // namespace engine::net
