// The links against scripted loopback peers: the connect packet, sequences, checksums and
// ciphers on the wire, cutting the received stream, send batches, heartbeats and every kind of
// hostile input.
#include "net/tests/NetTestPeer.h"

#include "app/AppConfig.h"
#include "net/NetworkConstants.h"

#include "engine/core/Time.h"
#include "engine/net/TcpListener.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace net_test;
using engine::Testing::LoopbackPeer;

// Drives the real network manager against scripted peers on the loopback address and judges it
// from both ends: the bytes the peer received, and the messages, log lines and queues on the
// game's side. A peer's script is set before Start, then Open or Connect makes the link, and
// frames are run until the awaited result shows. Open is enough where the peer never answers the
// connect packet; Connect is used where it sends a connect result. The log, the message list and
// the manager are shared state, so tests that loop over cases clear the first two before each
// case. Sequence numbers tie the scripts together: the connect packet or its result takes 1, so
// the next frame in either direction carries 2.
class NetLinkTest : public NetFixture {
protected:
    // The frames a peer that reads one connect packet and then stalls has received, once the game
    // link opened to it.
    std::vector<Received> ConnectFrames(LoopbackPeer& peer) {
        // 41 bytes are the 8-byte header and the 33-byte body of the connect packet. Stall(-1)
        // keeps the socket open afterwards, so no disconnect disturbs the test.
        peer.Accept().Read(41).Stall(-1);
        if (!peer.Start() || !Open(peer, SERVER_TYPE::GSERVER)) return {};
        if (!FramesUntil([&] { return peer.Received().size() >= 41; })) {
            // gtest's ASSERT macros need a function returning void, so the failure is recorded
            // here and an empty list returned; the callers' size check then stops the test.
            ADD_FAILURE() << peer.Failure();
            return {};
        }
        return Frames(peer.Received());
    }
};

// The value comes first, then the size: Body(4, 20) is twenty bytes of 4. The parentheses matter,
// since braces would build a vector of just two elements.
Bytes Body(uint8_t value, size_t size) { return Bytes(size, value); }

TEST_F(NetLinkTest, TheConnectPacketNamesTheClientAndCarriesTheSessionKey) {
    LoopbackPeer peer;
    const std::vector<Received> frames = ConnectFrames(peer);
    ASSERT_EQ(frames.size(), 1u);
    const Received& c = frames[0];
    EXPECT_EQ(c.size, 41);
    EXPECT_EQ(c.kind, 14);
    EXPECT_EQ(c.sequence, 1);
    EXPECT_EQ(c.id, 1);
    // The sum covers the body only, so changes in the header do not show in it.
    EXPECT_EQ(c.checksum, NetworkSocket::CheckSum(c.body));
    // 6f1c2b7e-3d4a-4e8b-9c21-5a7d0e3f8b14: the first three groups little-endian, the rest as written.
    const Bytes guid = {0x7e, 0x2b, 0x1c, 0x6f, 0x4a, 0x3d, 0x8b, 0x4e, 0x9c, 0x21, 0x5a, 0x7d, 0x0e, 0x3f, 0x8b, 0x14};
    // The body is 16 bytes of identifier, one zero byte and the 16-byte session key, which travels
    // as it is because the server needs it to decipher what follows.
    ASSERT_EQ(c.body.size(), 33u);
    EXPECT_EQ(Bytes(c.body.begin(), c.body.begin() + 16), guid);
    EXPECT_EQ(c.body[16], 0);
    const Bytes key = net().SocketNetwork(SERVER_TYPE::GSERVER)->CipherKey();
    EXPECT_EQ(Bytes(c.body.begin() + 17, c.body.end()), key);

    // A second connect of the kind closes the first link and makes a new key.
    LoopbackPeer second;
    // The first peer is still open here, so the disconnect line counted below comes from the
    // manager replacing its own link, not from the peer going away.
    second.Accept().Read(41).Stall(-1);
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(Open(second, SERVER_TYPE::GSERVER));
    EXPECT_EQ(Count("#Network Connected GSERVER Force Disconnect!!!"), 1);
    EXPECT_NE(net().SocketNetwork(SERVER_TYPE::GSERVER)->CipherKey(), key);
}

// The identifier the connect packet carries is the "connectUUID" setting; an empty one or one
// that is no GUID gives the built-in identifier (the latter with a line).
TEST_F(NetLinkTest, TheConnectIdentifierIsTheConfiguredOne) {
    struct Case {
        const char* setting;
        const char* expected;
        bool line;
    };
    const Case cases[] = {
        {"00112233-4455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeeff", false},
        {"", NetworkConstants::kDefaultConnectUUID, false},
        {"not-a-guid", NetworkConstants::kDefaultConnectUUID, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        engine::Log::Clear();
        // A fresh AppConfigData for each case keeps one case's settings out of the next.
        AppConfig::data = AppConfigData{};
        AppConfig::data->connectUUID = c.setting;
        // The setting changes between calls, so ConnectGuid has to read it on each call; a value
        // kept from the first case would fail the second.
        EXPECT_EQ(NetworkConstants::ConnectGuid(), engine::Guid::Parse(c.expected));
        EXPECT_EQ(Count("is not a GUID; the built-in one is used"), c.line ? 1 : 0);
    }
    // On the wire: the configured identifier, its first three groups little-endian.
    AppConfig::data->connectUUID = "00112233-4455-6677-8899-aabbccddeeff";
    LoopbackPeer peer;
    const std::vector<Received> frames = ConnectFrames(peer);
    ASSERT_EQ(frames.size(), 1u);
    const Bytes guid = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(Bytes(frames[0].body.begin(), frames[0].body.begin() + 16), guid);
    // AppConfig::data is global and outlives the test, so it is put back for the tests that
    // follow.
    AppConfig::Reset();
}

TEST_F(NetLinkTest, SequencesRunOneToTwoHundredAndXorUsesTheHeadersByte) {
    LoopbackPeer peer;
    const size_t notices = 201;
    // Each notice is 9 bytes, a header and one body byte, which makes 41 + 201 * 9 = 1850 bytes.
    // 201 notices are just enough to see the sequence pass 200 and go on to 2.
    const size_t total = 41 + notices * 9;
    peer.Accept().Read(total).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Open(peer, SERVER_TYPE::GSERVER));
    // The connect packet is 1; notices 1..199 carry 2..200, the 200th wraps to 1.
    for (size_t i = 1; i <= notices; ++i)
        Queue(7000, {0x0F}, SERVER_TYPE::GSERVER, i >= 199 ? PACKET_ENCRYPT_TYPE::pET_XOR : PACKET_ENCRYPT_TYPE::pET_NONE);
    ASSERT_TRUE(FramesUntil([&] { return peer.Received().size() >= total; })) << peer.Failure();
    const std::vector<Received> frames = Frames(peer.Received());
    ASSERT_EQ(frames.size(), notices + 1);
    // Index 0 is the connect packet, so frame i carries i + 1 up to index 199, which has 200.
    // Index 200 gives 200 - 199 = 1; zero is never used.
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].sequence, i < 200 ? i + 1 : i - 199) << i;
    EXPECT_EQ(frames[199].sequence, 200);
    // The XOR byte is the sequence of the same frame, not a fixed key: 0x0F ^ 200 is 0xC7 here,
    // and after the wrap 0x0F ^ 1 is 0x0E.
    EXPECT_EQ(frames[199].body, Bytes{static_cast<uint8_t>(0x0F ^ 200)});
    EXPECT_EQ(frames[200].sequence, 1);
    EXPECT_EQ(frames[200].body, Bytes{static_cast<uint8_t>(0x0F ^ 1)});
    // The checksum is taken over the ciphered body: 14 here, where the plain byte would give 15. A
    // receiver must therefore check the sum before deciphering.
    EXPECT_EQ(frames[200].checksum, 0x0F ^ 1);
    EXPECT_EQ(frames[201].sequence, 2);
    EXPECT_EQ(frames[201].body, Bytes{static_cast<uint8_t>(0x0F ^ 2)});
}

TEST_F(NetLinkTest, BodiesGoOutCipheredWithTheirSizeAndSum) {
    LoopbackPeer peer;
    // 41 connect, 316 plain, 24 + 24 + 24 + 40 AES.
    const size_t total = 41 + 308 + 24 + 24 + 24 + 40;
    peer.Accept().Read(total).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Open(peer, SERVER_TYPE::ASERVER));
    Queue(10001, Body(0xFF, 300), SERVER_TYPE::ASERVER);
    // The bodies sit around the AES block edge. Empty, 5 and 15 bytes each pad to 16 and go out as
    // 24 with the header; 16 bytes pad to 32 and go out as 40.
    const std::vector<Bytes> plain = {{}, Body(5, 5), Body(15, 15), Body(16, 16)};
    for (const Bytes& body : plain) Queue(10088, body, SERVER_TYPE::ASERVER, PACKET_ENCRYPT_TYPE::pET_AES);
    ASSERT_TRUE(FramesUntil([&] { return peer.Received().size() >= total; })) << peer.Failure();
    const std::vector<Received> frames = Frames(peer.Received());
    ASSERT_EQ(frames.size(), 6u);
    // The sum is kept in 16 bits and wraps: 300 * 255 = 76500, less 65536 leaves 10964.
    EXPECT_EQ(frames[1].checksum, 10964);
    EXPECT_EQ(frames[1].size, 308);
    // The peer's side is played by a second cipher built from the link's key alone, which shows
    // that the key in the connect packet is all a server needs.
    const AESCipher server(net().SocketNetwork(SERVER_TYPE::ASERVER)->CipherKey());
    const uint16_t sizes[] = {24, 24, 24, 40};
    for (size_t i = 0; i < plain.size(); ++i) {
        const Received& f = frames[2 + i];
        EXPECT_EQ(f.kind, 13) << i;
        EXPECT_EQ(f.size, sizes[i]) << i;
        EXPECT_EQ(f.checksum, NetworkSocket::CheckSum(f.body)) << i;
        EXPECT_EQ(server.Decrypt(f.body), plain[i]) << i;
    }
    EXPECT_EQ(NetworkSocket::CheckSum(Body(0xFF, 300)), 10964);
}

TEST_F(NetLinkTest, TheReceivedStreamIsCutIntoOneEventAStep) {
    // The sequences start at 2 because the connect result sent ahead of these frames takes 1.
    const Bytes a = Frame(7001, {1}, 2);
    const Bytes b = Frame(7002, {2, 2}, 3);
    const Bytes c = Frame(7003, {3, 3, 3}, 4);
    const Bytes d = Frame(7004, Body(4, 20), 5);
    LoopbackPeer peer;
    // Frame d is 28 bytes and is cut at 6 and 15: the first part ends inside the 8-byte header,
    // the second completes the header with 7 body bytes, the third brings the other 13. The stalls
    // keep the parts from arriving in one read.
    peer.Accept()
        .Read(41)
        .Send(Cat({ConnectResult(77, true), a, b, c}))
        .Stall(0.3)
        .Send(Bytes(d.begin(), d.begin() + 6))
        .Stall(0.3)
        .Send(Bytes(d.begin() + 6, d.begin() + 15))
        .Stall(0.3)
        .Send(Bytes(d.begin() + 15, d.end()))
        .Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Connect(peer, SERVER_TYPE::GSERVER));
    EXPECT_EQ(net().FindToken(SERVER_TYPE::GSERVER), 77);
    EXPECT_EQ(net().SocketNetwork(SERVER_TYPE::GSERVER)->m_eConnectStatus, CONNECTION_STATUS::eCS_AUTH);
    ASSERT_TRUE(FramesUntil([&] { return messages.size() >= 3; }));
    // Three packets of one read reach the handler on three consecutive steps, in order.
    EXPECT_EQ(messages[0].id, 7001);
    EXPECT_EQ(messages[1].id, 7002);
    EXPECT_EQ(messages[2].id, 7003);
    EXPECT_EQ(messages[2].body, (Bytes{3, 3, 3}));
    const float step = engine::Time::FixedDeltaTime();
    // Fixed time is compared, not real time, because events are handed out by fixed steps and
    // several steps may run in one rendered frame.
    EXPECT_NEAR(messages[1].fixedTime - messages[0].fixedTime, step, 1e-4);
    EXPECT_NEAR(messages[2].fixedTime - messages[1].fixedTime, step, 1e-4);
    // A packet cut in three reads: kept, nothing rejected, delivered after the last part.
    ASSERT_TRUE(FramesUntil([&] { return messages.size() >= 4; }));
    EXPECT_EQ(messages[3].id, 7004);
    EXPECT_EQ(messages[3].body, Body(4, 20));
    // The connect result and four frames make five packets, so the counter equals the last
    // sequence accepted. A partial read must not advance it, or frame d would fail its sequence
    // check.
    EXPECT_EQ(net().SocketNetwork(SERVER_TYPE::GSERVER)->m_RecvCount, 5);
    EXPECT_EQ(Count("sequence error"), 0);
    EXPECT_EQ(Count("Check sum error"), 0);
    EXPECT_TRUE(net().IsConnected(SERVER_TYPE::GSERVER));
}

// Every hostile packet: one line naming the link and the reason, the link closed, one
// disconnect, nothing of it delivered; what came before it still is.
TEST_F(NetLinkTest, AHostilePacketClosesTheLinkOnce) {
    struct Case {
        const char* what;
        Bytes bad;
        const char* reason;
    };
    const Bytes good = Frame(7001, {1}, 2);
    // After the connect result and the good frame the link expects sequence 3, so 9 skips ahead
    // and 2 repeats. Size 8 is a header with no body, and size 3 is less than the header itself.
    // Both AES cases carry a correct sequence and sum, so they get as far as Decrypt and fail
    // there.
    const Case cases[] = {
        {"wrong checksum", Frame(7002, {1, 2}, 3, PACKET_ENCRYPT_TYPE::pET_NONE, 4), "Check sum error!! usCheckSum:3, packetCheckSum:4"},
        {"size 8", Frame(7002, {}, 3), "size error!! size:8"},
        {"size 3", Frame(7002, {}, 3, PACKET_ENCRYPT_TYPE::pET_NONE, {}, 3), "size error!! size:3"},
        {"wrong sequence", Frame(7002, {1}, 9), "sequence error!! btSequence:9, m_RecvCount:3"},
        {"replayed sequence", Frame(7002, {1}, 2), "sequence error!! btSequence:2, m_RecvCount:3"},
        {"AES body of 15 bytes", Frame(7002, Body(1, 15), 3, PACKET_ENCRYPT_TYPE::pET_AES), "text is not a valid string!(Decrypt)"},
        {"AES body under another key", Frame(7002, AESCipher(Bytes(16, 9)).Encrypt(Bytes{1, 2, 3}), 3, PACKET_ENCRYPT_TYPE::pET_AES),
         "text is not a valid string!(Decrypt)"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        messages.clear();
        LoopbackPeer peer;
        // The last frame is valid and has the next sequence, 4. It shows that bytes already
        // received behind a bad packet are discarded with the link.
        peer.Accept().Read(41).Send(Cat({ConnectResult(1, true), good, c.bad, Frame(7003, {3}, 4)})).Stall(-1);
        ASSERT_TRUE(peer.Start()) << c.what;
        ASSERT_TRUE(Connect(peer, SERVER_TYPE::GSERVER)) << c.what;
        ASSERT_TRUE(FramesUntil([&] { return !net().SocketNetwork(SERVER_TYPE::GSERVER); })) << c.what;
        // Frames go on running after the link is gone, so that a second disconnect or a late
        // message would still be caught by the counts below.
        FramesFor(0.1);
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].id, 7001) << c.what;
        EXPECT_EQ(Count(c.reason), 1) << c.what;
        EXPECT_EQ(Count("(GSERVER: link closed)"), 1) << c.what;
        EXPECT_EQ(Count("###network disconnected!!! GSERVER"), 1) << c.what;
        EXPECT_FALSE(net().IsConnected(SERVER_TYPE::GSERVER)) << c.what;
        peer.Stop();
    }
}

TEST_F(NetLinkTest, APeerThatClosesOrStallsMidFrameDeliversNothing) {
    const Bytes half = Frame(7001, Body(1, 40), 2);
    for (const bool closes : {true, false}) {
        engine::Log::Clear();
        messages.clear();
        LoopbackPeer peer;
        // 20 of the 48 bytes are sent: the whole header, so the size is known, and 12 of the 40
        // body bytes.
        peer.Accept().Read(41).Send(Cat({ConnectResult(1, true), Bytes(half.begin(), half.begin() + 20)}));
        if (closes)
            peer.Close();
        else
            peer.Stall(-1);
        ASSERT_TRUE(peer.Start());
        ASSERT_TRUE(Connect(peer, SERVER_TYPE::ASERVER));
        FramesFor(0.3);
        EXPECT_TRUE(messages.empty()) << closes;
        EXPECT_EQ(Count("###network disconnected!!! ASERVER"), closes ? 1 : 0) << closes;
        // An incomplete frame is no error in itself. While the peer only stalls, the link stays up
        // and waits for the rest; only the closed socket ends it.
        EXPECT_EQ(net().IsConnected(SERVER_TYPE::ASERVER), !closes) << closes;
        peer.Stop();
    }
}

TEST_F(NetLinkTest, AFloodIsCappedThenTheLinkCloses) {
    // 100 frames of 60000 bytes, about 5.7 MiB, read while the game hands out no event (a busy
    // main thread); reading alone must close the link at the cap, however fast the peer writes.
    Bytes flood = ConnectResult(1, true);
    const int frames = 100;
    for (int i = 0; i < frames; ++i) {
        // Sequences run from 2 to 101, below the wrap at 200, and 60008 bytes still fit the 16-bit
        // size field. The frames are thus valid, and only the cap can close the link.
        const Bytes f = Frame(7001, Body(static_cast<uint8_t>(i), 60000), static_cast<uint8_t>(i + 2));
        flood.insert(flood.end(), f.begin(), f.end());
    }
    LoopbackPeer peer;
    peer.Accept().Read(41).Send(flood).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Open(peer, SERVER_TYPE::LSERVER));
    ASSERT_TRUE(FramesUntil([&] { return peer.Received().size() >= 41; })) << peer.Failure();
    const auto start = Clock::now();
    while (net().SocketNetwork(SERVER_TYPE::LSERVER) && std::chrono::duration<double>(Clock::now() - start).count() < 60) {
        // ReadLinks is called directly instead of running frames, so events pile up with no step
        // to take them out. The 60-second limit ends the loop if the link never closes.
        net().ReadLinks();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_FALSE(net().SocketNetwork(SERVER_TYPE::LSERVER));
    EXPECT_EQ(Count("#Network event queue full"), 1);
    EXPECT_LE(net().EventQBytes(), NetworkConstants::MAX_EVENT_QUEUE_BYTES);
    // The queue must stop less than one body short of the cap: a link closed earlier would have
    // turned away a packet that still fitted.
    EXPECT_GT(net().EventQBytes(), NetworkConstants::MAX_EVENT_QUEUE_BYTES - 60000);
    FramesFor(0.2);
    // Events already queued outlive the closed link and are still delivered. They leave one a
    // step, hence the long limit.
    ASSERT_TRUE(FramesUntil([&] { return net().EventQCount() == 0; }, 60));
    EXPECT_LT(static_cast<int>(messages.size()), frames);
    EXPECT_GT(messages.size(), 0u);
    EXPECT_EQ(Count("###network disconnected!!! LSERVER"), 1);
}

TEST_F(NetLinkTest, ARefusedOrClosedLinkGivesOneDisconnectAndNoConnect) {
    for (const bool refused : {true, false}) {
        engine::Log::Clear();
        LoopbackPeer peer;
        peer.Accept().Read(41);
        if (refused)
            peer.Send(ConnectResult(0, false)).Stall(-1);
        else
            peer.Send(ConnectResult(5, true)).Stall(0.2).Close();
        ASSERT_TRUE(peer.Start());
        std::vector<bool> connects;
        // The callback records each call, so the vector shows both how often it ran and with what
        // result.
        net().ConnectedToServer("127.0.0.1", peer.Port(), [&](const NetworkResult& r) { connects.push_back(r.bResult); },
                                SERVER_TYPE::GSERVER);
        ASSERT_TRUE(FramesUntil([] { return Count("###network disconnected!!! GSERVER") > 0; })) << refused;
        FramesFor(0.2);
        // The connect callback is called once more by hand. The list must not grow, which shows
        // that the caller's function is no longer attached after a refusal or after its one use.
        net().g_Network->Callback_connect({});
        EXPECT_EQ(connects, refused ? std::vector<bool>{} : std::vector<bool>{true}) << refused;
        EXPECT_EQ(Count("###network disconnected!!! GSERVER"), 1) << refused;
        EXPECT_EQ(Count("#Network connect refused (GSERVER: link closed)"), refused ? 1 : 0);
        peer.Stop();
    }
}

TEST_F(NetLinkTest, AConnectToNowhereReportsFailureFromALaterStep) {
    std::vector<NetworkResult> results;
    // A port nobody listens on.
    engine::net::TcpListener closed(engine::net::IpAddress::Loopback(), 0);
    closed.Start();
    const int port = closed.LocalPort();
    closed.Stop();
    net().ConnectedToServer("127.0.0.1", port, [&](const NetworkResult& r) { results.push_back(r); }, SERVER_TYPE::LSERVER);
    // The callback must not run inside ConnectedToServer itself; the caller hears of the failure
    // only once frames run.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    net().g_Network->Callback_connect({});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].bResult);
    EXPECT_EQ(results[0].ServerType, SERVER_TYPE::LSERVER);
    EXPECT_TRUE(results[0].strErrorMessage.empty());
}

// Steps run by hand once the links are open, so each batch is seen on its own.
TEST_F(NetLinkTest, EachStepSendsOneBatchOfOneKindAndEveryKindStaysInOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<SERVER_TYPE, uint16_t>> queued;
        std::vector<std::vector<uint16_t>> left;  // the normal queue's ids after each step
    };
    constexpr SERVER_TYPE G = SERVER_TYPE::GSERVER, A = SERVER_TYPE::ASERVER, L = SERVER_TYPE::LSERVER;
    // In the first case step 1 sends G1 and moves G2 ahead of the match packet, leaving 2, 11;
    // step 2 sends G2 and step 3 sends 11. In the second case 11 and 12 leave together in step 3.
    // In the last, the packets for L have no link and do not split the game batch, so 1 and 2
    // leave in one step while 21 and 22 keep their places.
    const Case cases[] = {
        {"G1 A1 G2", {{G, 1}, {A, 11}, {G, 2}}, {{2, 11}, {11}, {}}},
        {"G1 A1 A2 G2", {{G, 1}, {A, 11}, {A, 12}, {G, 2}}, {{2, 11, 12}, {11, 12}, {}}},
        {"G1 G2 A1", {{G, 1}, {G, 2}, {A, 11}}, {{11}, {}}},
        {"a kind without a link waits in order", {{L, 21}, {G, 1}, {L, 22}, {G, 2}}, {{21, 22}, {21, 22}}},
    };
    // Connect packets, then 8 game and 4 match packets of 9 bytes.
    LoopbackPeer game, match;
    game.Accept().Read(41 + 8 * 9).Stall(-1);
    match.Accept().Read(41 + 4 * 9).Stall(-1);
    ASSERT_TRUE(game.Start() && match.Start());
    ASSERT_TRUE(Open(game, G));
    ASSERT_TRUE(Open(match, A));
    FramesFor(0.05);
    // The same time is passed to each manual step, so no clock-driven work such as a heartbeat
    // falls due between batches.
    float now = engine::Time::RealtimeSinceStartup();
    for (const Case& c : cases) {
        for (const auto& [kind, id] : c.queued) Queue(id, {1}, kind);
        for (size_t step = 0; step < c.left.size(); ++step) {
            net().frameUpdate(now);
            std::vector<uint16_t> ids;
            for (const NetworkSend& p : net().SendQ()) ids.push_back(p.packetType);
            EXPECT_EQ(ids, c.left[step]) << c.what << " step " << step + 1;
        }
        // Drops what a case leaves behind, such as 21 and 22, so that the next case starts from an
        // empty queue.
        net().ResetSendQ();
    }
    ASSERT_TRUE(FramesUntil([&] { return game.Received().size() >= 41 + 8 * 9 && match.Received().size() >= 41 + 4 * 9; }));
    std::vector<uint16_t> gameIds;
    for (const Received& f : Frames(game.Received())) gameIds.push_back(f.id);
    // The leading 1 is the id of the connect packet; the four pairs of 1 and 2 after it come from
    // the four cases.
    EXPECT_EQ(gameIds, (std::vector<uint16_t>{1, 1, 2, 1, 2, 1, 2, 1, 2}));
    std::vector<uint16_t> matchIds;
    for (const Received& f : Frames(match.Received())) matchIds.push_back(f.id);
    EXPECT_EQ(matchIds, (std::vector<uint16_t>{1, 11, 11, 12, 11}));
}

TEST_F(NetLinkTest, ARequestQueuedBeforeItsLinkLeavesOnceTheLinkIsUp) {
    LoopbackPeer peer;
    peer.Accept().Read(41 + 9).Stall(-1);
    ASSERT_TRUE(peer.Start());
    Queue(10001, {7}, SERVER_TYPE::ASERVER);
    engine::Engine::RunFrames(3);
    // Steps have run without a link, and the packet is neither dropped nor reported as sent.
    EXPECT_EQ(net().SendQCount(), 1u);
    ASSERT_TRUE(Open(peer, SERVER_TYPE::ASERVER));
    ASSERT_TRUE(FramesUntil([&] { return peer.Received().size() >= 50; })) << peer.Failure();
    const std::vector<Received> frames = Frames(peer.Received());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].id, 10001);
    // The connect packet goes first and takes sequence 1 even though this request was queued
    // before it.
    EXPECT_EQ(frames[1].sequence, 2);
}

TEST_F(NetLinkTest, InitializingAgainClosesLinksKeepsAddressesAndDropsWhatWaits) {
    LoopbackPeer peer;
    peer.Accept().Read(41).Send(ConnectResult(3, true)).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Connect(peer, SERVER_TYPE::GSERVER));
    Queue(7000, {1}, SERVER_TYPE::LSERVER);
    // No step runs between here and Initialize, so the event is still waiting, as is the LSERVER
    // packet that has no link to leave by.
    net().AppendNetworkQ(NETWORK_ACTION::eNET_RECV_TCP, SERVER_TYPE::GSERVER, {1}, 7005);
    engine::Log::Clear();
    NetworkManager::Initialize(nullptr);
    EXPECT_FALSE(net().SocketNetwork(SERVER_TYPE::GSERVER));
    ASSERT_TRUE(net().FindAddress(SERVER_TYPE::GSERVER));
    EXPECT_EQ(net().FindAddress(SERVER_TYPE::GSERVER)->Port, peer.Port());
    EXPECT_EQ(net().SendQCount(), 0u);
    EXPECT_EQ(net().EventQCount(), 0u);
    EXPECT_EQ(Count("#Network 1 queued packets dropped at initialisation"), 1);
    // Closing through Initialize or Disconnect raises no event.
    FramesFor(0.1);
    EXPECT_EQ(Count("###network disconnected!!!"), 0);
}

TEST_F(NetLinkTest, HeartbeatsFollowRealTimeAndStopWithTheSteps) {
    LoopbackPeer peer;
    // Each Read(12) takes one heartbeat: the 8-byte header and a 4-byte float.
    peer.Accept().Read(41).Send(ConnectResult(3, true)).Read(12).Read(12).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Connect(peer, SERVER_TYPE::ASERVER));
    FramesFor(0.05);
    EXPECT_EQ(Frames(peer.Received()).size(), 1u);
    // 61 s of real time pass at once: the next step beats.
    engine::TimeControl::AdvanceReal(61);
    ASSERT_TRUE(FramesUntil([&] { return Frames(peer.Received()).size() == 2; }));
    Received beat = Frames(peer.Received())[1];
    EXPECT_EQ(beat.id, 5);
    EXPECT_EQ(beat.kind, 14);
    float sent = 0;
    ASSERT_EQ(beat.body.size(), 4u);
    // The body holds the raw bytes of a float with the sender's real time in seconds; memcpy reads
    // it without relying on the alignment of the vector's data.
    std::memcpy(&sent, beat.body.data(), 4);
    EXPECT_NEAR(sent, engine::Time::RealtimeSinceStartup(), 1.0);
    // At time scale 0 no step runs: no beat however long.
    engine::Time::SetTimeScale(0);
    engine::TimeControl::AdvanceReal(200);
    FramesFor(0.2);
    EXPECT_EQ(Frames(peer.Received()).size(), 2u);
    engine::Time::SetTimeScale(1);
    // The overdue beat leaves once steps run again, because the time that passed at scale 0 still
    // counts as real time.
    ASSERT_TRUE(FramesUntil([&] { return Frames(peer.Received()).size() == 3; }));
    EXPECT_EQ(Frames(peer.Received())[2].id, 5);
}

} // namespace
