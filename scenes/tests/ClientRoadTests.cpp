// The client against scripted login, game and match servers on loopback: the sign-in road, a
// purchase, a lineup swap and a basic-mode match from the queue join to its result, the model
// after each answer being what its body said and each dispatcher showing what its table names.
#include "tables/TableManager.h"
#include "app/GameData.h"
#include "app/GameGlobal.h"
#include "match/loading/DataManager.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "model/ItemManager.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/tests/CodecFixture.h"
#include "net/tests/MatchBodies.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/protocol/BasicModeSceneProtocol.h"
#include "scenes/protocol/ShopSceneProtocol.h"
#include "scenes/protocol/TeamManageSceneProtocol.h"
#include "testing/ScriptedGameServer.h"

#include "common/ScreenCalls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using codec_test::Bytes;
using Calls = std::vector<std::string>;
using testing_support::ScriptedGameServer;
using Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager;

constexpr int kAccount = 11;  // the away side of the scripted match entry

class ClientRoadTest : public codec_test::CodecTest {
protected:
    void SetUp() override {
        CodecTest::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ItemManager::Inst().Initialize();
        ScreenCalls::Reset();
        ASSERT_TRUE(servers.Start());
    }
    void TearDown() override {
        net().RegistRecvCallback({});
        net().RegistRecvCallbackAx({});
        net().RegistRecvCallbackLx({});
        GameData::matchDataMgr.reset();
        BasicModeMatchManager::Inst().matchDataMgr.reset();
        AppTables::Destroy();
        CodecTest::TearDown();
    }

    template <class S>
    static engine::Ref<IScene> Make() {
        engine::Ref<S> scene = engine::Object::Create("Scene")->template AddComponent<S>();
        return engine::Ref<IScene>(scene.Get());
    }
    bool Connect(const std::string& host, uint16_t port, SERVER_TYPE kind) {
        std::optional<bool> result;
        net().ConnectedToServer(host, port, [&result](const NetworkResult& r) { result = r.bResult; }, kind);
        return servers.Until([&] { return result.has_value(); }) && *result;
    }
    bool Answered(uint16_t id) {
        return servers.Until([&] { return answers.count(id) > 0; });
    }
    bool Shown(const std::string& call) {
        return servers.Until([&] { return ScreenCalls::Count(call) > 0; });
    }
    // The sign-in answers, read as the login scene reads them.
    void SignInHandlers() {
        net().RegistRecvCallbackLx([this](uint16_t id, Net::PacketRead& r) {
            if (id == 12002) answers[id] = Net::GProtocol::OnRecv_A_LOGIN_USER_JOIN(r, gameAddress, gamePort);
        });
        net().RegistRecvCallback([this](uint16_t id, Net::PacketRead& r) {
            switch (id) {
            case 7002: answers[id] = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(r); break;
            case 7007: answers[id] = Net::GProtocol::OnRecv_A_ACCOUNT_CREATE(r); break;
            case 7008: answers[id] = Net::GProtocol::OnRecv_E_LOAD_GAMEINFO(r); break;
            case 7009: answers[id] = Net::GProtocol::OnRecv_E_LOAD_ITEMINFO(r); break;
            case 7010: answers[id] = Net::GProtocol::OnRecv_E_LOAD_TEAMINFO(r); break;
            default: GlobalProtocol::OnRecvMessage(id, r); break;
            }
        });
    }
    static Bytes GameInfo() {
        Bytes b;
        b.i32(kAccount).text("Bears").i64(1500).i64(500).i64(9).i64(1200).u8(0).u8(0).u8(3).u8(5).i32(600).i32(90);
        b.i32(14).u8(82).i32(0).i32(0).i32(0).i32(150).u8(0).i32(-1).i32(-1).i32(800).i32(25);
        return b;
    }
    static Bytes Card(int uid, int tid) {
        Bytes b;
        b.i32(uid).i32(tid).u8(1).u8(1).u8(0);
        return b;
    }
    static Bytes TeamInfo() {
        Bytes b;
        b.u8(1).i16(3).append(Card(1, 2401002)).append(Card(2, 2401001)).append(Card(4, 2401003));
        b.u8(1).i32(1).i32(0).u8(static_cast<int>(PlayerPosition::SS)).u8(0).u8(0);
        b.i16(0);
        return b;
    }

    // The answers read and the requests the servers got, for a failure's message.
    std::string Seen() const {
        std::string text = "answered:";
        for (const auto& [id, result] : answers) text += " " + std::to_string(id) + "/" + std::to_string(result.client());
        text += "; requests:";
        for (const auto& r : servers.requests) text += " " + std::to_string(r.id);
        for (const std::string& line : engine::Log::Lines())
            if (line.find("link") != std::string::npos || line.find("7006") != std::string::npos) text += "\n" + line;
        return text;
    }
    ScriptedGameServer servers;
    std::map<uint16_t, Net::Result> answers;
    std::string gameAddress;
    uint16_t gamePort = 0;
};

TEST_F(ClientRoadTest, SignInThenAPurchaseASwapAndABasicMatchFromJoinToResult) {
    Bytes loginJoin;
    loginJoin.u8(0).i32(kAccount).u8(0).u8(0).ascii("127.0.0.1").i16(servers.game.Port()).i32(77);
    Bytes items;
    items.u8(1).i16(1).i32(50).i32(1).i32(3).i32(0).i32(0);
    servers.Script(SERVER_TYPE::LSERVER, 12001, {{12002, loginJoin.out}});
    // The account exists on the game server: the three loads follow its login answer.
    servers.Script(SERVER_TYPE::GSERVER, 7001,
                   {{7002, {0}}, {7008, GameInfo().out}, {7009, items.out}, {7010, TeamInfo().out}});
    SignInHandlers();

    // Sign-in: the login server's join under AES gives the account and the game server.
    ASSERT_TRUE(Connect("127.0.0.1", servers.login.Port(), SERVER_TYPE::LSERVER));
    ASSERT_TRUE(Net::GProtocol::OnSend_R_LOGIN_USER_JOIN("dev-7", "", "1.2.0", 2, "", "PC", "127.0.0.1", 1, 1, 0,
                                                         45000.5, 1)
                    .isOK());
    ASSERT_FALSE(net().SendQ().empty());
    EXPECT_EQ(net().SendQ().back().eENC, PACKET_ENCRYPT_TYPE::pET_AES);
    ASSERT_TRUE(Answered(12002));
    EXPECT_TRUE(answers[12002].isOK());
    ASSERT_TRUE(servers.Last(12001));
    EXPECT_EQ(UserInfo::Inst().accountID(), kAccount);
    EXPECT_FALSE(UserInfo::Inst().isAccountCreate);
    EXPECT_EQ(gameAddress, "127.0.0.1");
    EXPECT_EQ(gamePort, servers.game.Port());

    // The game server: login, then the three loads.
    ASSERT_TRUE(Connect(gameAddress, gamePort, SERVER_TYPE::GSERVER));
    ASSERT_TRUE(Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(kAccount, 0, 0, Net::GProtocol::GetDeviceID(SERVER_TYPE::GSERVER))
                    .isOK());
    ASSERT_TRUE(Answered(7002));
    EXPECT_TRUE(answers[7002].isOK());
    ASSERT_TRUE(Answered(7010)) << Seen();
    for (uint16_t id : {7008, 7009, 7010}) EXPECT_TRUE(answers[id].isOK()) << id;
    const UserInfo& user = UserInfo::Inst();
    EXPECT_EQ(user.accountName(), "Bears");
    EXPECT_EQ(user.GetMoney(MoneyType::Gold), 1500);
    EXPECT_EQ(user.GetMoney(MoneyType::Cash), 500);
    EXPECT_EQ(user.GetMoney(MoneyType::GoldenBall), 9);
    EXPECT_EQ(user.curStoredValue(), 25);
    ASSERT_TRUE(ItemManager::Inst().GetItemByUID(50));
    EXPECT_EQ(ItemManager::Inst().GetItemByUID(50)->itemCount(), 3);
    Roster& roster = *UserTeamManager::Inst().roster;
    EXPECT_EQ(roster.lineupCount(), 1);
    EXPECT_EQ(roster.invenCount(), 2);
    ASSERT_TRUE(roster.FindCard(1, RosterType::Lineup));
    EXPECT_EQ(roster.FindCard(1)->position(), PlayerPosition::SS);

    // A purchase in the shop: the price is taken, what it brought is added, the global handler
    // shows the opening effect.
    ShopSceneProtocol shop;
    // Only the dispatcher is on the road: the scene object stays inactive, so it does not start
    // (its start would bind its own dispatcher and ask for the goods list).
    engine::Ref<engine::Object> shopHolder = engine::Object::Create("Scene");
    shopHolder->SetActive(false);
    engine::Ref<ShopScene> shopScene = shopHolder->AddComponent<ShopScene>();
    ASSERT_TRUE(shop.Initialize(engine::Ref<IScene>(shopScene.Get())));
    Bytes bought;
    bought.u8(0).u8(0).i32(302).u8(1).i64(100);
    bought.u8(1).u8(1).i64(15);
    bought.u8(1).i32(7001).i32(2401004).u8(2).u8(4).u8(1);
    bought.u8(0);
    servers.Script(SERVER_TYPE::GSERVER, 7503, {{7504, bought.out}});
    ScreenCalls::Reset();
    shop.OnSend_R_SHOP_BUY(ShopBuyType::Shop, 302, 0);
    ASSERT_TRUE(Shown("MainTopUI.Refresh"));
    EXPECT_EQ(ScreenCalls::All(), (Calls{"MainTopUI.Refresh"}));
    EXPECT_EQ(user.GetMoney(MoneyType::Cash), 500 - 100 + 15);
    ASSERT_TRUE(roster.FindCard(7001));
    EXPECT_EQ(roster.FindCard(7001)->playerRank(), 2);
    shop.Destroy();

    // A swap of the lineup's shortstop with the inventory card.
    TeamManageSceneProtocol team;
    // Only the dispatcher is on the road: the scene object stays inactive, so it does not start
    // (its start would free the swap's request lock and bind its own dispatcher).
    engine::Ref<engine::Object> teamHolder = engine::Object::Create("Scene");
    teamHolder->SetActive(false);
    engine::Ref<TeamManageScene> teamScene = teamHolder->AddComponent<TeamManageScene>();
    ASSERT_TRUE(team.Initialize(engine::Ref<IScene>(teamScene.Get())));
    Bytes swapped;
    swapped.u8(0).i32(1).u8(0).u8(0).i32(4).u8(0).u8(0);
    servers.Script(SERVER_TYPE::GSERVER, 7102, {{7103, swapped.out}});
    ScreenCalls::Reset();
    team.OnSend_R_TEAMCARD_LINEUP_SWAP(1, 0, 0, 4, 0, 0);
    ASSERT_TRUE(Shown("Refresh Card_Swap"));
    EXPECT_EQ(ScreenCalls::All(), Calls{"Refresh Card_Swap"});
    EXPECT_TRUE(roster.FindCard(4, RosterType::Lineup));
    EXPECT_TRUE(roster.FindCard(1, RosterType::Inven));
    team.Destroy();

    // A basic-mode match: the queue join, the pairing that connects the match server, the join
    // there, the entry that loads the match and the result that pays its reward.
    BasicModeSceneProtocol basic;
    ASSERT_TRUE(basic.Initialize(Make<BasicModeScene>()));
    Bytes pairing;
    pairing.i32(5150).i32(0).ascii("127.0.0.1").i16(servers.match.Port());
    Bytes queued;
    queued.u8(0).i32(0);
    servers.Script(SERVER_TYPE::GSERVER, 7301, {{7302, queued.out}, {7213, pairing.out}});
    Bytes joined;
    joined.u8(0).u8(1);
    for (int i = 0; i < 8; ++i) joined.i32(i);
    joined.u8(1).u8(2).u8(3);
    servers.Script(SERVER_TYPE::ASERVER, 10001,
                   {{10002, joined.out}, {10006, codec_test::bodies::PlayableEntry(2).out}});
    ScreenCalls::Reset();
    ASSERT_TRUE(Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_BASIC_VERSUS).isOK());
    // The entry taken into the set-up.
    ASSERT_TRUE(servers.Until([] {
        const std::shared_ptr<Match::DataManager> setUp = BasicModeMatchManager::Inst().matchDataMgr;
        return setUp && setUp->gameLoader;
    }));
    EXPECT_FALSE(basic.isContinue);
    const ScriptedGameServer::Request* join = servers.Last(10001);
    ASSERT_TRUE(join);
    Bytes expectedJoin;
    expectedJoin.ascii(GameGlobal::GetDeviceID()).i32(5150).i32(0);
    EXPECT_EQ(join->body, expectedJoin.out);
    const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
    ASSERT_TRUE(data);
    EXPECT_EQ(data->setInfo->gameNo, 5150);
    ASSERT_TRUE(data->userTeamInfo());
    const int rankPoint = data->userTeamInfo()->rankPoint;

    // The match server sends the result (the match itself is played in the match scene).
    const int matchLink = servers.match.Links().back();
    servers.match.Send(matchLink, 10075, codec_test::bodies::GameResult().out);
    ASSERT_TRUE(servers.Until([&] { return user.curStoredValue() != 25; }));
    ASSERT_TRUE(data->gameReward);
    EXPECT_EQ(user.GetMoney(MoneyType::GoldenBall), 9 - data->gameReward->goldenBalls);
    EXPECT_EQ(user.curStoredValue(), 25 + data->gameReward->goldenBalls);
    EXPECT_EQ(data->userTeamInfo()->rankPoint, rankPoint + data->gameReward->rankPoint);
    EXPECT_EQ(data->gameReward->goldenBalls, 4);
    EXPECT_EQ(data->gameReward->rankPoint, 35);
}

} // namespace
