// The login scene's dispatcher against scripted login and game servers: the result codes of the
// join, the account login and the account creation, and answers that break the road's layout or
// order. Each leaves the model as it was; the embedded backend refuses an old client.
#include "app/AppConfig.h"
#include "app/AppCrash.h"
#include "engine/core/Text.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/PacketWriter.h"
#include "net/tests/WireBytes.h"
#include "scenes/protocol/LoginSceneProtocol.h"
#include "scenes/tests/LoginRoadFixture.h"
#include "server/backend/AccountService.h"
#include "testing/BackendFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using login_testing::LoginRoadFixture;
using Reply = testing_support::ScriptedGameServer::Reply;
using Bytes = std::vector<uint8_t>;

// Builds the body of 12002. A refusal is the code byte alone. An acceptance goes on with the
// account id 21, two bytes, the host, the port and a last number, so the host's length starts at
// offset 1 + 4 + 1 + 1 = 7 and its text at 9.
Bytes JoinAnswer(const std::string& host, int port, uint8_t code = 0) {
    Net::PacketWriter w;
    w.Serialize(code);
    if (code != 0) {
        const auto body = w.Body();
        return Bytes(body.begin(), body.end());
    }
    w.Serialize(int32_t{21});
    w.Serialize(uint8_t{0});
    w.Serialize(uint8_t{0});
    w.SerializeA(host);
    // The cast keeps the 16 bits of the port: 40000 is written as -25536, which a reader gets back
    // by taking the field as unsigned.
    w.Serialize(static_cast<int16_t>(port));
    w.Serialize(int32_t{0});
    const auto body = w.Body();
    return Bytes(body.begin(), body.end());
}

// The game-information load: account 21 of that name, club and wallet.
struct Wallet {
    // The tests fill this by position, so the order gold, cash, goldenBall, exp must stay. The
    // default gold is the 1500 seen in the expected model texts.
    int64_t gold = 1500, cash = 500, goldenBall = 9, exp = 1200;
};
Bytes GameInfo(const std::string& name, uint8_t club = 3, Wallet wallet = {}) {
    codec_test::Bytes b;
    const std::vector<uint8_t> utf16 = engine::ToUtf16LE(name);
    // The length counts bytes of UTF-16, not characters: "Bears" is sent with 10. The longest name
    // used here, an emoji, five more characters and 1,000 letters, comes to 4 + 10 + 2000 = 2014
    // bytes and still fits the 16 bits.
    b.i32(21).i16(static_cast<int>(utf16.size()));
    for (const uint8_t byte : utf16) b.u8(byte);
    b.i64(wallet.gold).i64(wallet.cash).i64(wallet.goldenBall).i64(wallet.exp);
    // The third byte is the club, which decides where the touch leads.
    b.u8(0).u8(0).u8(club).u8(5).i32(600).i32(90);
    b.i32(14).u8(82).i32(0).i32(0).i32(0).i32(150).u8(0).i32(-1).i32(-1).i32(800).i32(25);
    return b.out;
}
// Like TeamInfo, the same well-formed body in each test. The login needs it to count its loads,
// and field widths and order have to match what the client reads.
Bytes ItemInfo() {
    codec_test::Bytes b;
    b.u8(1).i16(1).i32(50).i32(1).i32(3).i32(0).i32(0);
    return b.out;
}
Bytes TeamInfo() {
    codec_test::Bytes b;
    b.u8(1).i16(1).i32(1).i32(2401002).u8(1).u8(1).u8(0);
    b.u8(1).i32(1).i32(0).u8(static_cast<int>(PlayerPosition::SS)).u8(0).u8(0);
    b.i16(0);
    return b.out;
}

class LoginProtocolTest : public LoginRoadFixture {
protected:
    // The login server answers the join with `join`; the game server answers the account login
    // with `login` and the account create with `create`.
    void Serve(const Bytes& join, std::vector<Reply> login, std::vector<Reply> create = {}) {
        scripted.Script(SERVER_TYPE::LSERVER, 12001, {{12002, join}});
        scripted.Script(SERVER_TYPE::GSERVER, 7001, std::move(login));
        // Scripted even when `create` is empty, so that the answer of an earlier case does not
        // stay behind. A 7006 then simply gets no reply.
        scripted.Script(SERVER_TYPE::GSERVER, 7006, std::move(create));
        // Only the login server's port is given to the client; the game server's address reaches
        // it through the join answer.
        SelectPort(scripted.login.Port());
    }
    Bytes Join() const { return JoinAnswer("127.0.0.1", scripted.game.Port()); }
    // The start to the join, then a second of frames for what follows.
    bool RunRoad() {
        // Three stages: the scene is up and connecting, the login server has seen 12001, then 60
        // frames without a condition. True therefore says only that the join was sent, not that
        // the login went well, and callers check the rest themselves.
        if (!RunUntil([] { return Scene() && Scene()->sceneProtocol && Connecting(); }, 1200)) return false;
        if (!RunUntil([&] { return scripted.Got(12001); }, 600)) return false;
        RunFrames(60);
        return true;
    }
    static bool Recorded(const std::string& call) { return ScreenCalls::Count(call) > 0; }
    // The model the answers build, as text.
    static std::string Model() {
        // Id, name, created, white-listed and gold in one string, such as "21 'Bears' False False
        // gold 1500", so that a single comparison shows an unwanted change in any of the five.
        const UserInfo& user = UserInfo::Inst();
        return engine::Format("{0} '{1}' {2} {3} gold {4}", user.accountID(), user.accountName(), user.isAccountCreate,
                              user.isWhiteListAccount, user.gameMoney());
    }
};

// 12002's codes: 1 to 3 a toast each, any other nothing; the game server is never tried.
TEST_F(LoginProtocolTest, AJoinRefusedByCodeShowsItsToastAndGoesNoFurther) {
    struct Case {
        uint8_t code;
        int toast;  // 0: none
    };
    const std::vector<Case> cases = {{1, 9999010}, {2, 9999011}, {3, 9999012}, {4, 0}, {200, 0}};
    for (const Case& c : cases) {
        scripted.requests.clear();
        ScreenCalls::Reset();
        // The game server would accept the account. If the client went there in spite of the
        // refusal, the 7001 would be recorded and the check below would fail.
        Serve(JoinAnswer("", 0, c.code), {{7002, {0}}});
        if (c.code != cases.front().code) {
            // The first case uses the scene the fixture has started. Later ones start over, and
            // only after Serve, so that the new login meets the new script.
            ASSERT_TRUE(Restart());
        }
        ASSERT_TRUE(RunRoad()) << int(c.code);
        // The full list is compared: code 2 must give exactly "Toast 9999011", and code 4 no
        // screen call at all.
        EXPECT_EQ(ScreenCalls::All(), c.toast ? std::vector<std::string>{"Toast " + std::to_string(c.toast)}
                                              : std::vector<std::string>{})
            << int(c.code);
        EXPECT_FALSE(scripted.Got(7001)) << int(c.code);
        // The address comes in the part of the join answer that a refusal does not have.
        EXPECT_EQ(NetworkManager::Inst().FindAddress(SERVER_TYPE::GSERVER), nullptr) << int(c.code);
        EXPECT_EQ(Model(), "0 '' False False gold 0") << int(c.code);
        EXPECT_NE(Scene()->sceneUI->txtResult->text, "서버에 연결중 입니다.") << int(c.code);
        // The road stopped on the server's word: no lost-link box follows.
        EXPECT_FALSE(Scene()->waitingServer().has_value()) << int(c.code);
        EXPECT_TRUE(NoLockHeld()) << int(c.code);
    }
}

// 7002's codes: 0 waits for the loads, 1 to 3 create the account, any other the box titled 1100003.
TEST_F(LoginProtocolTest, TheAccountLoginCodeDecidesTheNextStep) {
    struct Case {
        uint8_t code;
        bool creates;
        bool box;
    };
    const std::vector<Case> cases = {{0, false, false}, {1, true, false}, {2, true, false},
                                     {3, true, false},  {4, false, true}, {77, false, true}};
    bool first = true;
    for (const Case& c : cases) {
        // Codes 1 to 3 leave a 7006 among the requests. Kept, it would make codes 4 and 77 look as
        // if they created an account.
        scripted.requests.clear();
        ScreenCalls::Reset();
        // The code is all the game server answers, without loads, so even code 0 cannot complete
        // the login and the test sees only the next step.
        Serve(Join(), {{7002, {c.code}}}, {});
        if (!first) {
            ASSERT_TRUE(Restart());
        }
        first = false;
        ASSERT_TRUE(RunRoad()) << int(c.code);
        ASSERT_TRUE(RunUntil([&] { return scripted.Got(7001); }, 600)) << int(c.code);
        RunFrames(30);
        EXPECT_EQ(scripted.Got(7006), c.creates) << int(c.code);
        const std::string box = "Box A_ACCOUNT_LOGIN(" + std::to_string(c.code) + ") title 1100003";
        // Comparing with the flag checks both directions: the box for 4 and 77, and its absence
        // for the others. For 77 the text is "Box A_ACCOUNT_LOGIN(77) title 1100003".
        EXPECT_EQ(Recorded(box), c.box) << int(c.code);
        EXPECT_EQ(BoxOpen(), c.box) << int(c.code);
        EXPECT_FALSE(Scene()->isLoginComplete) << int(c.code);
        // The id 21 was set by the join and stays, whatever the account login answers.
        EXPECT_EQ(Model(), "21 '' False False gold 0") << int(c.code);
        // Answered so that the next case does not find this box still open.
        if (c.box) MessageBoxUI::main->OnOk();
    }
}

TEST_F(LoginProtocolTest, ARefusedAccountCreationCompletesNothing) {
    // Login code 1 makes the client send 7006, and the answer 7007 then refuses with code 5.
    Serve(Join(), {{7002, {1}}}, {{7007, {5}}});
    ASSERT_TRUE(RunRoad());
    ASSERT_TRUE(RunUntil([&] { return scripted.Got(7006); }, 600));
    RunFrames(30);
    EXPECT_FALSE(Scene()->isLoginComplete);
    EXPECT_FALSE(Scene()->sceneUI->loginCompleteUI->ActiveSelf());
    EXPECT_EQ(Scene()->loadCount, 0);
    // The first False is the created flag; an accepted creation would turn it to True.
    EXPECT_EQ(Model(), "21 '' False False gold 0");
    EXPECT_TRUE(ScreenCalls::All().empty());
}

// Answers that break the layout or the order: a line naming the message; screen and model stay.
TEST_F(LoginProtocolTest, BadAnswersAreRefusedWithALineAndChangeNothing) {
    struct Case {
        const char* what;
        // A function and not ready-made bytes, because some cases change the join or install a
        // handler, which must not happen before their turn.
        std::function<void()> serve;
        std::string logged;
        std::string model;  // after the answers
        bool prompt;        // the touch prompt shows
    };
    // The three loads that, after an accepted account, bring the login to the touch prompt.
    auto loads = [](const std::string& name) {
        return std::vector<Reply>{{7008, GameInfo(name)}, {7009, ItemInfo()}, {7010, TeamInfo()}};
    };
    // Appends `more` to a copy of `first`. The replies go out in this order, so it also sets the
    // order the client sees.
    auto with = [](std::vector<Reply> first, const std::vector<Reply>& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    const std::vector<Case> cases = {
        {"a short join", [this] { Serve(Bytes{0, 1, 0}, {}); },
         "[GProtocol] A_LOGIN_USER_JOIN refused", "0 '' False False gold 0", false},
        {"a garbled join host", [this] {
             Bytes join = JoinAnswer("127.0.0.1", scripted.game.Port());
             // 0xC3 opens a two-byte UTF-8 character, but the "2" of "127" follows, which cannot
             // continue it. The text is therefore invalid although its length is right.
             join[9] = 0xC3;  // the host text's first byte
             Serve(join, {});
         }, "[GProtocol] A_LOGIN_USER_JOIN refused", "0 '' False False gold 0", false},
        {"a host that is no address", [this] { Serve(JoinAnswer("no host\x01", 20101), {}); },
         "named no game server host", "21 '' False False gold 0", false},
        {"port 0", [this] { Serve(JoinAnswer("127.0.0.1", 0), {}); },
         "the game server's port 0", "21 '' False False gold 0", false},
        {"an unknown id", [&, this] { Serve(Join(), with({{7002, {0}}, {7499, {1, 2}}}, loads("Bears"))); },
         "7499", "21 'Bears' False False gold 1500", true},
        {"an account create nobody asked for",
         [&, this] { Serve(Join(), {{7002, {4}}, {7007, {0}}}); },
         "A_ACCOUNT_CREATE refused: no request of the login waits for it", "21 '' False False gold 0", false},
        {"loads before the account login", [&, this] {
             Serve(Join(), {});
             // With no reply to 7001, the load is sent as soon as the link opens, before any
             // account login was answered.
             scripted.Host(SERVER_TYPE::GSERVER).OnJoin([this](int link) {
                 scripted.game.Send(link, 7008, GameInfo("Early"));
             });
         }, "E_LOAD_GAMEINFO refused: the account has not logged in", "21 '' False False gold 0", false},
        {"a second account create",
         [&, this] { Serve(Join(), {{7002, {1}}}, with({{7007, {0}}, {7007, {0}}}, loads("Bears"))); },
         "A_ACCOUNT_CREATE refused", "21 'Bears' True False gold 1500", true},
        {"a fourth load",
         [&, this] { Serve(Join(), with(with({{7002, {0}}}, loads("Bears")), {{7008, GameInfo("Other")}})); },
         "E_LOAD_GAMEINFO refused: that load is already counted", "21 'Bears' False False gold 1500", true},
        {"an account login longer than its layout",
         [&, this] { Serve(Join(), with({{7002, {0, 0xEE, 0xEE, 0xEE}}}, loads("Bears"))); },
         "", "21 'Bears' False False gold 1500", true},
        {"a game-information load longer than its layout",
         [&, this] {
             Bytes info = GameInfo("Bears");
             // The layout is complete before these 64 bytes, so the load is accepted and the rest
             // ignored.
             info.insert(info.end(), 64, 0x7F);
             Serve(Join(), {{7002, {0}}, {7008, info}, {7009, ItemInfo()}, {7010, TeamInfo()}});
         },
         "", "21 'Bears' False False gold 1500", true},
        {"a game-information load cut short",
         [&, this] {
             Bytes info = GameInfo("Bears");
             // The body is 98 bytes for "Bears", so 49 remain. Name and gold lie within the first
             // 24, yet the model must stay empty: nothing may be applied before the whole body has
             // been read.
             info.resize(info.size() / 2);
             Serve(Join(), {{7002, {0}}, {7008, info}, {7009, ItemInfo()}, {7010, TeamInfo()}});
         },
         "[GProtocol] E_LOAD_GAMEINFO refused", "21 '' False False gold 0", false},
        {"an account name with emoji, controls and 1,000 characters",
         [&, this] {
             // The model has to keep this name exactly as sent, while the log loop below makes
             // sure its control characters do not reach a line raw.
             Serve(Join(), with({{7002, {0}}}, loads("\xF0\x9F\x98\x80\x01\x1B[2J" + std::string(1000, 'n'))));
         },
         "", "21 '\xF0\x9F\x98\x80\x01\x1B[2J" + std::string(1000, 'n') + "' False False gold 1500", true},
    };
    bool first = true;
    for (const Case& c : cases) {
        scripted.requests.clear();
        ScreenCalls::Reset();
        // Several cases expect the same message, so a line left from the one before could hide a
        // missing one.
        engine::Log::Clear();
        // Each case scripts all three requests; no case keeps the one before's join handler.
        scripted.login.OnJoin({});
        scripted.game.OnJoin({});
        // Runs after the handlers are cleared, because one case installs its own.
        c.serve();
        if (!first) {
            ASSERT_TRUE(Restart()) << c.what;
        }
        first = false;
        ASSERT_TRUE(RunRoad()) << c.what;
        RunFrames(60);
        // An empty text marks the cases that are accepted; for them only the model and the prompt
        // decide.
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged)) << c.what;
        }
        EXPECT_EQ(Model(), c.model) << c.what;
        EXPECT_EQ(Prompted(), c.prompt) << c.what;
        // No line of the log is broken by what a server sent.
        for (const std::string& line : engine::Log::Lines(true)) {
            // 0x1B and 0x01 come in through the account name and the host "no host\x01". Written
            // raw, they could disturb a terminal that shows the log.
            EXPECT_EQ(line.find('\x1B'), std::string::npos) << c.what;
            EXPECT_EQ(line.find('\x01'), std::string::npos) << c.what;
        }
        if (BoxOpen()) MessageBoxUI::main->Close(true);
    }
}

// The club of the game-information load decides the touch: none or one the club table lacks
// opens team creation, a known one the main menu. Counts at the int64 limits are kept as sent.
TEST_F(LoginProtocolTest, TheLoadedClubDecidesWhereTheTouchGoes) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* what;
        uint8_t club;
        Wallet wallet;
        const char* scene;
        bool warned;  // the line naming the unknown club
    };
    const std::vector<Case> cases = {
        {"no club", 0, {}, "TeamCreateScene", false},
        {"a known club", 1, {}, "MainMenuScene", false},
        {"a club the table lacks", 250, {}, "TeamCreateScene", true},
        {"counts at the upper limit", 1, {kMax, kMax, kMax, kMax}, "MainMenuScene", false},
        {"counts at the lower limit", 1, {kMin, kMin, kMin, kMin}, "MainMenuScene", false},
    };
    bool first = true;
    for (const Case& c : cases) {
        // The warning about club 250 would otherwise still be found in the cases after it, which
        // expect none.
        engine::Log::Clear();
        Serve(Join(),
              {{7002, {0}}, {7008, GameInfo("Bears", c.club, c.wallet)}, {7009, ItemInfo()}, {7010, TeamInfo()}});
        if (!first) {
            // The touch of the previous case left the login scene, so the game has to be restarted
            // before the next login. The wait then needs the new scene and its protocol object,
            // not just the scene's name.
            if (ActiveScene() != "LoginScene") AppCrash::RestartGame(MsgID::Ok);
            auto restarted = [] { return ActiveScene() == "LoginScene" && Scene() && Scene()->sceneProtocol; };
            ASSERT_TRUE(RunUntil(restarted, 600)) << c.what;
        }
        first = false;
        ASSERT_TRUE(RunRoad()) << c.what;
        // These two lines guard the test's own data: if the table gained club 250 or lost club 1,
        // the cases would no longer test what they say.
        ASSERT_EQ(Manage::Utility::GetTeamTIDFromTeamGroupTID(250), 0);
        ASSERT_NE(Manage::Utility::GetTeamTIDFromTeamGroupTID(1), 0);
        ASSERT_TRUE(ToPrompt()) << c.what;
        const UserInfo& user = UserInfo::Inst();
        // Read back as int64 and compared exactly, so narrowing or clamping anywhere on the way
        // would show at the limits.
        EXPECT_EQ(user.GetMoney(MoneyType::Gold), c.wallet.gold) << c.what;
        EXPECT_EQ(user.GetMoney(MoneyType::Cash), c.wallet.cash) << c.what;
        EXPECT_EQ(user.GetMoney(MoneyType::GoldenBall), c.wallet.goldenBall) << c.what;
        ASSERT_TRUE(user.account) << c.what;
        EXPECT_EQ(user.account->accountTierExp, c.wallet.exp) << c.what;
        Scene()->sceneUI->OnClickTouch();
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == c.scene; }, 120)) << c.what;
        // Club 0 also leads to team creation but must not warn: having no club is normal, an
        // unknown one is not.
        EXPECT_EQ(Logged("named club 250, which is not in the club table"), c.warned) << c.what;
    }
}

// The embedded backend's join: a client older than the oldest it takes gets code 1, the toast's.
class LoginJoinVersionTest : public testing_support::BackendFixture {};

TEST_F(LoginJoinVersionTest, TheLoginServerRefusesAnOldClientVersionWithCodeOne) {
    struct Case {
        const char* version;
        uint8_t code;
    };
    // Parts are compared as numbers from the left and missing ones do not matter, so "1.0" and "2"
    // pass, while "0.10.0" fails on its leading 0. Text that is no version, such as "", "1..0" or
    // "v1.0", is refused with the same code.
    const std::vector<Case> cases = {{"1.0.0", 0}, {"1.0", 0},     {"1.2.10", 0}, {"2", 0},
                                     {"0.9.9", 1}, {"0.10.0", 1}, {"", 1},       {"1..0", 1}, {"v1.0", 1}};
    for (const Case& c : cases) {
        testing_support::BackendUser& user = NewUser(std::string("device-") + c.version);
        ASSERT_TRUE(Connect(user.login, backend->LoginPort())) << c.version;
        // Releases the locks of the login protocol before each send, so that one left from an
        // earlier round does not hold up this join.
        Net::Packet::UnlockAllLX();
        ASSERT_TRUE(Net::GProtocol::OnSend_R_LOGIN_USER_JOIN(user.device, "", c.version, 9, "", "test device",
                                                             "127.0.0.1", 1, 0, 0, 45000.5, 1)
                        .isOK());
        Flush(user);
        auto answer = Await(user.login, Net::PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN);
        ASSERT_TRUE(answer) << c.version;
        // Must come before body[0] is read, as an empty body has no first byte.
        ASSERT_FALSE(answer->body.empty());
        EXPECT_EQ(answer->body[0], c.code) << c.version;
        // Asks the service directly as well, so the rule and the code sent over the wire cannot
        // come apart.
        EXPECT_EQ(Server::AccountService::ClientVersionSupported(c.version), c.code == 0) << c.version;
    }
}

} // namespace
