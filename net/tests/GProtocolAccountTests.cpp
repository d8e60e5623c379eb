// The sign-in road's messages: golden request bodies, the request lock and overlay of each
// request, the answers into the user's account, and bodies the codec refuses.
#include "net/GProtocolCodec.h"
#include "net/tests/GProtocolFixture.h"

#include "app/GameSetting.h"
#include "engine/core/Exception.h"

#include <functional>

namespace {

using namespace gprotocol_test;
using Net::GProtocol;
using Net::Result;

class GProtocolAccountTest : public GProtocolTest {};

TEST_F(GProtocolAccountTest, RequestsWriteTheirBodiesUnderTheirLocks) {
    struct Case {
        const char* what;
        std::function<Result()> send;
        uint16_t id;
        SERVER_TYPE server;
        PACKET_ENCRYPT_TYPE enc;
        Bytes body;
        int overlayAfter;
    };
    const Case cases[] = {
        {"login join",
         [] {
             return GProtocol::OnSend_R_LOGIN_USER_JOIN("dev-7", "", "1.2.0", 2, "", "PC", "10.0.0.5", 1, 1, 0, 45000.5, 1);
         },
         12001, SERVER_TYPE::LSERVER, PACKET_ENCRYPT_TYPE::pET_AES,
         Wire().ascii("dev-7").ascii("").ascii("1.2.0").u8(2).ascii("").ascii("PC").ascii("10.0.0.5").u8(1).u8(1).u8(0)
             .f64(45000.5).i32(1),
         0},
        {"login join, every text empty",
         [] { return GProtocol::OnSend_R_LOGIN_USER_JOIN("", "", "", 0, "", "", "", 0, 0, 0, 0.0, 0); }, 12001,
         SERVER_TYPE::LSERVER, PACKET_ENCRYPT_TYPE::pET_AES,
         Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"account login", [] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(0x01020304, 1, 0, "AB"); }, 7001,
         SERVER_TYPE::GSERVER, PACKET_ENCRYPT_TYPE::pET_NONE, Bytes{0x04, 0x03, 0x02, 0x01, 1, 0, 2, 0, 'A', 'B'}, 1},
        {"account create", [] { return GProtocol::OnSend_R_ACCOUNT_CREATE(); }, 7006, SERVER_TYPE::GSERVER,
         PACKET_ENCRYPT_TYPE::pET_NONE, Bytes{}, 1},
    };
    for (const auto& c : cases) {
        Unlock();
        WaitingUI::Break();
        const Result result = c.send();
        EXPECT_TRUE(result.isOK()) << c.what;
        EXPECT_EQ(TakeOne(c.id, c.server, c.enc), c.body) << c.what;
        EXPECT_TRUE(Net::Packet::IsLock(c.id, c.server)) << c.what;
        EXPECT_EQ(overlay(), c.overlayAfter) << c.what;
    }
}

TEST_F(GProtocolAccountTest, ASecondLoginBeforeTheAnswerIsLocked) {
    ASSERT_TRUE(GProtocol::OnSend_R_ACCOUNT_LOGIN(5, 0, 0, "d").isOK());
    const Result second = GProtocol::OnSend_R_ACCOUNT_LOGIN(5, 0, 0, "d");
    EXPECT_EQ(second.client(), Result::kLocked);
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_EQ(overlay(), 1);
    // Another id is not held by it.
    EXPECT_TRUE(GProtocol::OnSend_R_ACCOUNT_CREATE().isOK());
    EXPECT_EQ(overlay(), 2);

    Net::PacketRead answer = Received(7002, Bytes{0});
    EXPECT_TRUE(GProtocol::OnRecv_A_ACCOUNT_LOGIN(answer).isOK());
    EXPECT_FALSE(Net::Packet::IsLock(7001));
    EXPECT_EQ(overlay(), 1);
    // An answer whose lock is already gone lowers nothing more.
    Net::PacketRead again = Received(7002, Bytes{0});
    GProtocol::OnRecv_A_ACCOUNT_LOGIN(again);
    EXPECT_EQ(overlay(), 1);
    EXPECT_TRUE(GProtocol::OnSend_R_ACCOUNT_LOGIN(5, 0, 0, "d").isOK());
}

TEST_F(GProtocolAccountTest, AWriterThatCannotSendReleasesItsLockAndOverlay) {
    const std::vector<int32_t> tooMany(256, 9);
    struct Case {
        const char* what;
        std::function<Result()> send;
        uint16_t id;
    };
    const Case cases[] = {
        {"batting order without a list", [] { return GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(nullptr); }, 7104},
        {"release without a list", [] { return GProtocol::OnSend_R_TEAMCARD_TRADE(nullptr); }, 7116},
        {"release of 256 cards", [&] { return GProtocol::OnSend_R_TEAMCARD_TRADE(&tooMany); }, 7116},
    };
    for (const auto& c : cases) {
        const Result result = c.send();
        EXPECT_EQ(result.client(), Result::kFailed) << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(c.id)) << c.what;
        EXPECT_EQ(overlay(), 0) << c.what;
        EXPECT_TRUE(Queued().empty()) << c.what;
    }
    EXPECT_GE(Lines("at most 255 fit"), 1);
}

TEST_F(GProtocolAccountTest, TheLoginJoinAnswerSetsTheAccountOnlyOnSuccess) {
    struct Case {
        const char* what;
        Bytes body;
        bool ok;
        int accountID;
        bool created, whiteList;
        std::string address;
        uint16_t port;
    };
    const Wire tail = Wire().ascii("192.168.0.9").i16(-2).i32(77);
    const Case cases[] = {
        {"joined", Wire().u8(0).i32(4242).u8(1).u8(1).raw(tail), true, 4242, true, true, "192.168.0.9", 65534},
        {"create flag 2 is not a new account", Wire().u8(0).i32(4242).u8(2).u8(0).raw(tail), true, 4242, false, false,
         "192.168.0.9", 65534},
        {"refused", Wire().u8(3).i32(4242).u8(1).u8(1).raw(tail), false, 0, false, false, "", 0},
    };
    for (const auto& c : cases) {
        ResetModel();
        Net::Packet::Lock(12001, SERVER_TYPE::LSERVER);
        std::string address = "stale";
        uint16_t port = 9;
        Net::PacketRead reader = Received(12002, c.body, SERVER_TYPE::LSERVER);
        const Result result = GProtocol::OnRecv_A_LOGIN_USER_JOIN(reader, address, port);
        EXPECT_EQ(result.isOK(), c.ok) << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(12001, SERVER_TYPE::LSERVER)) << c.what;
        EXPECT_EQ(UserInfo::Inst().accountID(), c.accountID) << c.what;
        EXPECT_EQ(UserInfo::Inst().isAccountCreate, c.created) << c.what;
        EXPECT_EQ(UserInfo::Inst().isWhiteListAccount, c.whiteList) << c.what;
        EXPECT_EQ(address, c.address) << c.what;
        EXPECT_EQ(port, c.port) << c.what;
    }
}

TEST_F(GProtocolAccountTest, ResultBytesAndEventsThatHoldNoLock) {
    ASSERT_TRUE(GProtocol::OnSend_R_ACCOUNT_LOGIN(5, 0, 0, "d").isOK());
    uint8_t logoutType = 0;
    uint8_t serverState = 0;
    Net::PacketRead logout = Received(7003, Bytes{4});
    Net::PacketRead status = Received(7035, Bytes{2});
    EXPECT_TRUE(GProtocol::OnRecv_E_ACCOUNT_LOGOUT(logout, logoutType).isOK());
    EXPECT_TRUE(GProtocol::OnRecv_E_SERVER_STATUS(status, serverState).isOK());
    EXPECT_EQ(logoutType, 4);
    EXPECT_EQ(serverState, 2);
    EXPECT_TRUE(Net::Packet::IsLock(7001));
    EXPECT_EQ(overlay(), 1);

    Net::PacketRead refused = Received(7002, Bytes{200});
    const Result result = GProtocol::OnRecv_A_ACCOUNT_LOGIN(refused);
    EXPECT_EQ(result.server(), 200);
    EXPECT_EQ(result.client(), 0);
    EXPECT_EQ(overlay(), 0);
}

TEST_F(GProtocolAccountTest, AccountCreationTurnsTheInfoBoxNoticeOnWhateverTheResult) {
    for (uint8_t code : {uint8_t{0}, uint8_t{7}}) {
        GameSetting::isUserInfoBoxNoti = false;
        ASSERT_TRUE(GProtocol::OnSend_R_ACCOUNT_CREATE().isOK()) << int(code);
        Net::PacketRead answer = Received(7007, Bytes{code});
        EXPECT_EQ(GProtocol::OnRecv_A_ACCOUNT_CREATE(answer).server(), code);
        EXPECT_TRUE(GameSetting::isUserInfoBoxNoti) << int(code);
        EXPECT_FALSE(Net::Packet::IsLock(7006));
        EXPECT_EQ(overlay(), 0);
        net().ResetSendQ();
    }
}

TEST_F(GProtocolAccountTest, TheDeviceIdIsLoggedMasked) {
    const std::string id = GProtocol::GetDeviceID(SERVER_TYPE::ASERVER);
    ASSERT_GT(id.size(), 4u);
    EXPECT_EQ(Lines(id), 0);
    EXPECT_EQ(Lines("[ASERVER] Try to login !! DeviceID = " + Net::Codec::MaskDeviceID(id)), 1);
    const std::pair<std::string, std::string> masks[] = {{"abcdef", "**cdef"}, {"abc", "***"}, {"", ""}};
    for (const auto& [raw, masked] : masks) EXPECT_EQ(Net::Codec::MaskDeviceID(raw), masked);
}

TEST_F(GProtocolAccountTest, MalformedBodiesAreRefusedWhole) {
    struct Case {
        const char* what;
        Bytes body;
    };
    const Case cases[] = {
        {"no result byte", Bytes{}},
        {"short after the result", Wire().u8(0).i32(1)},
        {"address longer than the body", Wire().u8(0).i32(1).u8(1).u8(1).i16(40).u8('a')},
        {"address byte above 127", Wire().u8(0).i32(1).u8(1).u8(1).i16(1).u8(0xC8).i16(80).i32(0)},
        {"port cut", Wire().u8(0).i32(1).u8(1).u8(1).ascii("h").u8(1)},
    };
    for (const auto& c : cases) {
        ResetModel();
        Net::Packet::Lock(12001, SERVER_TYPE::LSERVER);
        std::string address;
        uint16_t port = 0;
        const int before = Lines("A_LOGIN_USER_JOIN refused");
        Net::PacketRead reader = Received(12002, c.body, SERVER_TYPE::LSERVER);
        const Result result = GProtocol::OnRecv_A_LOGIN_USER_JOIN(reader, address, port);
        EXPECT_EQ(result.client(), Result::kFailed) << c.what;
        EXPECT_EQ(Lines("A_LOGIN_USER_JOIN refused"), before + 1) << c.what;
        EXPECT_EQ(UserInfo::Inst().accountID(), 0) << c.what;
        EXPECT_FALSE(UserInfo::Inst().isAccountCreate) << c.what;
        EXPECT_EQ(address, "") << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(12001, SERVER_TYPE::LSERVER)) << c.what;
    }
}

TEST_F(GProtocolAccountTest, TextsMustBeWellFormed) {
    struct Case {
        const char* what;
        Bytes text;
        bool ok;
    };
    const Case cases[] = {
        {"Hangul", Bytes{2, 0, 0x00, 0xAC}, true},
        {"a pair", Bytes{4, 0, 0x3D, 0xD8, 0x00, 0xDE}, true},
        {"odd byte count", Bytes{3, 0, 'a', 0, 'b'}, false},
        {"lone high half", Bytes{4, 0, 0x3D, 0xD8, 'a', 0}, false},
        {"high half at the end", Bytes{2, 0, 0x3D, 0xD8}, false},
        {"lone low half", Bytes{2, 0, 0x00, 0xDE}, false},
        {"count past the body", Bytes{8, 0, 'a', 0}, false},
    };
    for (const auto& c : cases) {
        Net::PacketRead reader = Received(7016, c.text);
        Net::Codec::Body body(reader);
        bool ok = true;
        try {
            body.Text();
        } catch (const engine::Exception&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.ok) << c.what;
    }
}

} // namespace
