// Request locks, the watchdog and the result texts.
#include "net/GameKeeper.h"
#include "net/Packet.h"
#include "net/PacketChecker.h"
#include "net/PacketRead.h"
#include "net/Result.h"
#include "net/ReturnCode.h"

#include "model/Utility.h"
#include "testing/EngineFixture.h"
#include "ui/WaitingUI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using Net::Packet;

class NetLockTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Clear();
        engine::Ref<engine::Object> holder = engine::Object::Create("[Network]");
        checker = PacketChecker::Active(holder, 30, [this] { ++disorders; });
        engine::Ref<engine::Object> overlay = engine::Object::Create("Waiting");
        WaitingUI::main = overlay->AddComponent<WaitingUI>();
    }
    void TearDown() override {
        Clear();
        WaitingUI::main = {};
        EngineFixture::TearDown();
    }
    static void Clear() {
        Packet::UnlockAll();
        Packet::UnlockAllAX();
        Packet::UnlockAllLX();
    }
    // Real time passes and the watchdog makes its next check.
    void After(double seconds) {
        engine::TimeControl::AdvanceReal(seconds);
        checker->Checking();
    }
    engine::Ref<PacketChecker> checker;
    int disorders = 0;
};

TEST_F(NetLockTest, ALockRefusesItsIdUntilUnlocked) {
    for (SERVER_TYPE list : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER, SERVER_TYPE::LSERVER}) {
        EXPECT_TRUE(Packet::Lock(7001, list));
        EXPECT_FALSE(Packet::Lock(7001, list));
        EXPECT_TRUE(Packet::IsLock(7001, list));
        Packet::Unlock(7001, list);
        EXPECT_TRUE(Packet::Lock(7001, list));
    }
    // The lists are separate.
    Packet::Unlock(7001, SERVER_TYPE::GSERVER);
    EXPECT_FALSE(Packet::IsLock(7001, SERVER_TYPE::GSERVER));
    EXPECT_TRUE(Packet::IsLock(7001, SERVER_TYPE::ASERVER));
}

TEST_F(NetLockTest, EachLockIsFreedThirtySecondsAfterItsOwnTimeWithItsOverlay) {
    Packet::Lock(7001);
    WaitingUI::Active(true);
    Packet::MarkOverlay(7001);
    After(20);
    Packet::Lock(10001, SERVER_TYPE::ASERVER);
    After(9);
    EXPECT_EQ(disorders, 0);
    EXPECT_EQ(WaitingUI::main->activeCount, 1);
    // 30 s after the first: only it is freed, and the overlay it raised comes down.
    After(1);
    EXPECT_EQ(disorders, 1);
    EXPECT_FALSE(Packet::IsLock(7001));
    EXPECT_TRUE(Packet::IsLock(10001, SERVER_TYPE::ASERVER));
    EXPECT_EQ(WaitingUI::main->activeCount, 0);
    EXPECT_TRUE(LogContains("~~~~~~~~~~~~ Network packet disorder ~~~~~~~~~~~~"));
    EXPECT_TRUE(LogContains("[NETWORK] lock of 7001 freed after 30 s without an answer"));
    After(19);
    EXPECT_TRUE(Packet::IsLock(10001, SERVER_TYPE::ASERVER));
    After(1);
    EXPECT_FALSE(Packet::IsLock(10001, SERVER_TYPE::ASERVER));
    EXPECT_EQ(disorders, 2);
}

// The inning change's answer never came: the watchdog frees its lock and the match it held moves on;
// a lock of another request leaves the match held.
TEST_F(NetLockTest, TheWatchdogFreeingTheInningChangeLetsTheMatchGoOn) {
    Match::GameKeeper::onSendInningChange = [] {
        Packet::Lock(10089, SERVER_TYPE::ASERVER);
        return Net::Result::OK("R_MATCH_INGAME_INNING_CHANGE");
    };
    Match::GameKeeper::OnSend_INGAME_INNING_CHANGE();
    Packet::Lock(10091, SERVER_TYPE::ASERVER);
    After(29);
    EXPECT_TRUE(Match::GameKeeper::IsPauseInningChange());
    After(1);
    EXPECT_FALSE(Packet::IsLock(10089, SERVER_TYPE::ASERVER));
    EXPECT_FALSE(Match::GameKeeper::IsPauseInningChange());

    Match::GameKeeper::OnSend_INGAME_INNING_CHANGE();
    Packet::Unlock(10089, SERVER_TYPE::ASERVER);
    Packet::Lock(7001);
    After(30);
    EXPECT_FALSE(Packet::IsLock(7001));
    EXPECT_TRUE(Match::GameKeeper::IsPauseInningChange()) << "held by its own request, not by another's";
    Match::GameKeeper::UnbindHooks();
}

TEST_F(NetLockTest, TheWatchdogChecksOnceASecondOfGameTime) {
    Packet::Lock(7001);
    engine::TimeControl::AdvanceReal(31);
    engine::Time::SetTimeScale(0);
    engine::Engine::RunFrames(120);
    EXPECT_TRUE(Packet::IsLock(7001));
    engine::Time::SetTimeScale(1);
    engine::Engine::RunFor(1.1);
    EXPECT_FALSE(Packet::IsLock(7001));
    EXPECT_EQ(disorders, 1);
}

TEST_F(NetLockTest, LoginLocksNeverTripTheWatchdogAndSurviveUnlockAll) {
    Packet::Lock(12001, SERVER_TYPE::LSERVER);
    After(60);
    EXPECT_EQ(disorders, 0);
    PacketChecker::UnlockAll();
    EXPECT_TRUE(Packet::IsLock(12001, SERVER_TYPE::LSERVER));
    Packet::UnlockAllLX();
    EXPECT_FALSE(Packet::IsLock(12001, SERVER_TYPE::LSERVER));
}

TEST_F(NetLockTest, TimeSpentPausedDoesNotCount) {
    Packet::Lock(7001);
    After(10);
    checker->OnApplicationPause(true);
    After(300);
    EXPECT_TRUE(Packet::IsLock(7001));
    checker->OnApplicationPause(false);
    After(29);
    EXPECT_TRUE(Packet::IsLock(7001));
    After(1);
    EXPECT_FALSE(Packet::IsLock(7001));
}

TEST_F(NetLockTest, ResultTextsAndLogLines) {
    const std::string error = Manage::Utility::GetString(Net::Result::kErrorTextID);
    const Net::Result locked("R_SHOP_BUY", Net::Result::kLocked);
    EXPECT_EQ(locked.GetMessage(), Manage::Utility::GetString(Net::Result::kLockedTextID) + " ( C65534 )");
    EXPECT_EQ(Net::Result("R_SHOP_BUY", 3).GetMessage(), error + " ( R_SHOP_BUY :: C3 )");
    EXPECT_EQ(Net::Result(Net::Result::OK("R_SHOP_LIST")).GetMessage(), error + " ( R_SHOP_LIST )");
    Net::Result server(10601, 0);
    server.mPacketName = "R_SHOP_LIST";
    EXPECT_EQ(server.GetMessage(), error + " ( R_SHOP_LIST :: SE_PAGE_IS_INVALID )");
    EXPECT_EQ(server.ToString(), "10601/0");

    struct Case {
        Net::Result result;
        bool logged;
    };
    const Case cases[] = {{Net::Result(0, Net::Result::kLocked), true}, {Net::Result(0, Net::Result::kFailed), false},
                          {Net::Result(10000, 0), true},                {Net::Result(5, 0), false},
                          {Net::Result(0, 0), false},                   {Net::Result(0, 7), true}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        c.result.Log();
        EXPECT_EQ(LogContains("[NETWORK] "), c.logged) << c.result.ToString();
    }
    engine::Log::Clear();
    Net::Result(21703, 0).DefaultMessage();
    EXPECT_TRUE(LogContains("[NET] () Result code is [ E_EMBLEM_ALREADY_EQUIP/E_UISKIN_ALREADY_EQUIP ( 21703 ) ] "));
}

TEST_F(NetLockTest, ReturnCodeNamesByValue) {
    EXPECT_EQ(Net::ReturnCode::Name(0), "S_SUCCESS");
    EXPECT_EQ(Net::ReturnCode::Name(62002), "E_SYSTEM_USEMOMEY");
    EXPECT_EQ(Net::ReturnCode::Name(21704), "E_EMBLEM_IS_EXISTS/E_UIKSIN_IS_EXISTS");
    EXPECT_EQ(Net::ReturnCode::Name(3), "3");
    EXPECT_EQ(Net::ReturnCode::Entries().size(), 217u);
}

TEST_F(NetLockTest, AResultReadFromAnAnswerTakesItsFirstField) {
    Net::PacketRead game(7026, {0x59, 0x27, 0x01});
    game.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
    const Net::Result r(game);
    EXPECT_EQ(r.server(), 10073);
    EXPECT_EQ(r.client(), 0);
    EXPECT_EQ(r.packetName(), "PROTOCOL_TYPE.A_GAME_INFO_SYNC");
    Net::PacketRead match(10002, {0, 0});
    match.serverType = static_cast<int32_t>(SERVER_TYPE::ASERVER);
    const Net::Result fromMatch(match);
    EXPECT_EQ(fromMatch.packetName(), "PROTOCOL_TYPE_AX.A_USER_JOIN");
    EXPECT_TRUE(fromMatch.isOK());
    Net::PacketRead bytes(std::vector<uint8_t>{0, 0});
    EXPECT_EQ(Net::Result(bytes).packetName(), "");
    Net::PacketRead shortBody(std::vector<uint8_t>{1});
    EXPECT_THROW(Net::Result{shortBody}, engine::IndexOutOfRangeException);
}

} // namespace
