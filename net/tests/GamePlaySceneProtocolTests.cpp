// The match scene's receive path on real links: the latency probe answered at once with its echo,
// the match link's other messages offered to the running match's protocol, the rest dropped with
// a line naming the message and the link.
#include "net/GamePlaySceneProtocol.h"
#include "net/MatchProtocol.h"
#include "net/tests/NetTestPeer.h"

#include "match/game/Instance.h"

#include <gtest/gtest.h>

namespace {

using namespace net_test;
using engine::Testing::LoopbackPeer;

class GamePlaySceneProtocolTest : public NetFixture {
protected:
    void TearDown() override {
        Match::Instance::matchProtocol = nullptr;
        NetFixture::TearDown();
    }
};

TEST_F(GamePlaySceneProtocolTest, TheLatencyProbeIsEchoedAndOtherMessagesGoToTheMatchOrAreDropped) {
    GamePlaySceneProtocol scene;
    scene.Initialize({});
    // A match protocol without a match: it takes its ids and applies nothing.
    Match::MatchProtocol protocol(nullptr);
    Match::Instance::matchProtocol = &protocol;
    const Bytes probe = {0xDD, 0xCC, 0xBB, 0xAA, 0x10, 0, 0, 0};
    LoopbackPeer match, game;
    match.Accept()
        .Read(41)
        .Send(Cat({ConnectResult(1, true), Frame(10032, probe, 2), Frame(10028, {3}, 3), Frame(10094, {0}, 4)}))
        .Read(12)
        .Stall(-1);
    game.Accept().Read(41).Send(Cat({ConnectResult(1, true), Frame(7001, {0}, 2)})).Stall(-1);
    ASSERT_TRUE(match.Start());
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(Open(match, SERVER_TYPE::ASERVER));
    ASSERT_TRUE(Open(game, SERVER_TYPE::GSERVER));
    ASSERT_TRUE(FramesUntil([&] { return match.Received().size() >= 41 + 12; })) << match.Failure();
    const std::vector<Received> frames = Frames(match.Received());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].id, 10031);
    EXPECT_EQ(frames[1].body, (Bytes{0xDD, 0xCC, 0xBB, 0xAA}));
    ASSERT_TRUE(FramesUntil([] { return Count("[PROTOCOL] GamePlayScene dropped message 7001 of the game link") > 0; }));
    ASSERT_TRUE(FramesUntil([] { return Count("[PROTOCOL] GamePlayScene dropped message 10094 of the match link") > 0; }));
    EXPECT_EQ(Count("GamePlayScene dropped message 10028"), 0);
    EXPECT_EQ(Count("GamePlayScene dropped message 10032"), 0);
    EXPECT_TRUE(messages.empty());
}

} // namespace
