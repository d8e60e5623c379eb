// The match protocol's messages as a loopback match server reads them off the link: the same
// id and body bytes as recorded, ciphered where recorded so.
#include "net/MatchProtocol.h"
#include "net/tests/NetTestPeer.h"

#include <gtest/gtest.h>

namespace {

using namespace net_test;
using engine::Testing::LoopbackPeer;

// Sends a body under an id of its own choosing, as the ciphered turn report does.
class WireProtocol : public Match::MatchProtocol {
public:
    WireProtocol() : MatchProtocol(nullptr) {}
    using MatchProtocol::Send;
};

class MatchProtocolWireTest : public NetFixture {};

TEST_F(MatchProtocolWireTest, QueuedBodiesReachThePeerAsRecorded) {
    LoopbackPeer peer;
    // The connect packet, then plain frames of 9, 9, 11 and 13 bytes and one of 8 + 16 ciphered.
    const size_t total = 41 + 9 + 9 + 11 + 13 + 24;
    peer.Accept().Read(total).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Open(peer, SERVER_TYPE::ASERVER));
    WireProtocol protocol;
    protocol.OnSend_N_MATCH_STATUS(Match::MatchStatus::Throw);
    protocol.OnSend_N_PLAYER_STATUS(Match::MatchPlayerStatus::Play);
    protocol.OnSend_N_MATCH_PAUSE(true, true, false);
    protocol.OnSend_N_MATCH_EMOTICON(70001, true);
    protocol.Send(10088, "N_MATCH_INGAME_TURNEND", Bytes{1, 2, 3, 4, 5}, true);
    ASSERT_EQ(protocol.sent.size(), 5u);
    ASSERT_TRUE(FramesUntil([&] { return peer.Received().size() >= total; })) << peer.Failure();
    const std::vector<Received> frames = Frames(peer.Received());
    ASSERT_EQ(frames.size(), 6u);
    const AESCipher server(net().SocketNetwork(SERVER_TYPE::ASERVER)->CipherKey());
    for (size_t i = 0; i < protocol.sent.size(); ++i) {
        const Match::MatchProtocol::Message& message = protocol.sent[i];
        const Received& frame = frames[i + 1];
        EXPECT_EQ(frame.id, message.id) << message.name;
        EXPECT_EQ(frame.kind, static_cast<uint8_t>(message.aes ? PACKET_ENCRYPT_TYPE::pET_AES : PACKET_ENCRYPT_TYPE::pET_NONE))
            << message.name;
        EXPECT_EQ(message.aes ? server.Decrypt(frame.body) : frame.body, message.body) << message.name;
    }
}

} // namespace
