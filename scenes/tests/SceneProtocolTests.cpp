// The scene receive dispatchers and the global handler: what each (message, code) shows, which
// handler a scene leaves behind, the ranking battle's result step, and the latency probe.
#include "app/AppScene.h"
#include "net/GlobalProtocol.h"
#include "net/tests/GProtocolFixture.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "scenes/RankingBattle/RankingBattleSceneUI.h"
#include "scenes/RankingBattle/RankingBattleTemplates.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/ShopManager.h"
#include "scenes/protocol/BasicModeSceneProtocol.h"
#include "scenes/protocol/DataGlobalProtocol.h"
#include "scenes/protocol/MainMenuSceneProtocol.h"
#include "scenes/protocol/RankingBattleSceneProtocol.h"
#include "scenes/protocol/ShopSceneProtocol.h"
#include "scenes/protocol/TeamCreateSceneProtocol.h"
#include "scenes/protocol/TeamManageSceneProtocol.h"
#include "scenes/protocol/UserInfoSceneProtocol.h"

#include "model/ItemsUtility.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace gprotocol_test;
using Calls = std::vector<std::string>;
// Feeds server answers to the scene protocols and the global handler and compares the screen
// calls, log lines and packets they cause. A test initializes a protocol with a scene, which
// registers its receive handler with the network manager, and Recv then sends a message in through
// that manager, so registration and fall-through to the global handler are tested too. Most tests
// are tables of message id, body and expected calls, run in order by ExpectShown. The network
// manager, the user's data and the ranking match manager are shared, so rows can affect later ones
// and TearDown puts the handlers and match data back.
constexpr int kSS = static_cast<int>(PlayerPosition::SS);
constexpr int kCF = static_cast<int>(PlayerPosition::CF);

// A scene that no protocol takes.
class OtherScene : public engine::Cloneable<OtherScene>, public IScene {
public:
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

class SceneProtocolTest : public GProtocolTest {
protected:
    // The protocols are locals of the tests and are already gone here, while handlers they
    // registered may still be in place. The handlers of the three links, the ranking result
    // callback and the match data are replaced before the base class takes down what they use.
    void TearDown() override {
        net().RegistRecvCallback({});
        net().RegistRecvCallbackAx({});
        net().RegistRecvCallbackLx({});
        RankingBattleMatchManager::Inst().onResult = {};
        RankingBattleMatchManager::Create_MatchDataManager(Match::GameMode::RankingBattleMatch,
                                                           Match::GameSubMode::RankingBattle_Simul);
        GProtocolTest::TearDown();
    }
    // The ranking battle scene as its builder makes it, its pages set up, not started.
    static engine::Ref<RankingBattleScene> RankingScene() {
        // The templates are registered before the scene is built from them. Init is then called by
        // hand because the scene is not started, and without it the waiting and result pages could
        // not be shown.
        gameplay_templates::RegisterGamePlayTemplates();
        RankingBattleTemplates::RegisterTemplates();
        engine::Ref<RankingBattleScene> scene = RankingBattleScene::BuildScene();
        scene->sceneUI->Init();
        return scene;
    }
    template <class S>
    static engine::Ref<IScene> Make() {
        // Adds just the scene component to an empty object, which is enough for Initialize to
        // accept it. Answers that touch the ranking scene's pages need RankingScene instead.
        engine::Ref<S> scene = engine::Object::Create("Scene")->template AddComponent<S>();
        return engine::Ref<IScene>(scene.Get());
    }
    // The message through the registered handler of its link; the screens' calls it made.
    static Calls Recv(uint16_t id, const Bytes& body, SERVER_TYPE link = SERVER_TYPE::GSERVER) {
        // Cleared before the message so that the returned list belongs to it alone, not to scene
        // loads or setup before it.
        ScreenCalls::Reset();
        // A purchase answer comes for a purchase sent.
        if (id == static_cast<uint16_t>(Net::PROTOCOL_TYPE::A_SHOP_BUY)) ShopManager::Inst().purchasesAwaited = 1;
        Net::PacketRead reader = Received(id, body, link);
        // Goes in by the network manager and not by the protocol, so the handler registered last
        // for that link is the one that takes the message.
        net().OnRecvMessage(id, link, reader);
        return ScreenCalls::All();
    }
    // A ranking battle info answer without listed users or rewards.
    static Bytes RankingInfo(int code, int rewardSeconds, int nextEventSeconds) {
        // Three values vary because the handler's choice depends on them; the rest is filler that
        // keeps the body complete. With code 3, 600 reward seconds load the main menu while 0
        // gives toast 3000146. With code 1, 60 seconds to the next event load the ranking scene
        // and 0 does not.
        return Wire().u8(code).i32(31).i32(4).i32(3600).i32(1800).i32(600).i32(rewardSeconds).u8(1).i32(0)
            .i32(0).i32(0).i32(nextEventSeconds).u8(0).i32(0).i32(0).i32(0).u8(0).u8(0).u8(0).u8(0);
    }
};

// One row of the registration test. The protocol and scene are given as factories, so they are
// made in their own turn of the loop and one protocol is gone before the next registers.
struct Registration {
    const char* what;
    std::function<std::unique_ptr<IProtocol>()> make;
    std::function<engine::Ref<IScene>()> scene;
    const char* wrongSceneLine;
    const char* tag;
    // Where a game-server message goes after Destroy: "global", "dropped" or "itself".
    std::string afterDestroy;
};

// Takes each protocol through its life: refused by a foreign scene, bound to its own, destroyed,
// then deleted. Message 7008 is the probe, and the log lines it leaves tell which handlers saw it.
TEST_F(SceneProtocolTest, EachProtocolBindsOnlyItsSceneAndLeavesItsHandlerAsItsTableSays) {
    const Registration cases[] = {
        {"team creation", [] { return std::make_unique<TeamCreateSceneProtocol>(); }, Make<TeamCreateScene>,
         "[PROTOCOL] TeamCreate scene object failed!", "[ TeamCreate ]", "dropped"},
        {"team management", [] { return std::make_unique<TeamManageSceneProtocol>(); }, Make<TeamManageScene>,
         "[PROTOCOL] TeamManage scene object failed!", "[ TeamManage ]", "global"},
        {"shop", [] { return std::make_unique<ShopSceneProtocol>(); }, Make<ShopScene>,
         "[PROTOCOL] Shop scene object failed!", "[ Shop ]", "dropped"},
        {"ranking battle", [] { return std::make_unique<RankingBattleSceneProtocol>(); }, Make<RankingBattleScene>,
         "[PROTOCOL] RankingBattleScene scene object failed!", "[ RankingBattle ]", "global"},
        {"main menu", [] { return std::make_unique<MainMenuSceneProtocol>(); }, Make<MainMenuScene>,
         "[PROTOCOL] MainMenuScene object failed!", "[ MainMenu ]", "itself"},
        {"profile", [] { return std::make_unique<UserInfoSceneProtocol>(); }, Make<UserInfoScene>,
         "[PROTOCOL] UserInfoScene scene object failed!", "[ UserInfo ]", "global"},
        {"basic mode", [] { return std::make_unique<BasicModeSceneProtocol>(); }, Make<BasicModeScene>,
         "[PROTOCOL] BaseMode scene object failed!", "[ BaseMode ]", "dropped"},
    };
    // 7008 is listed by no scene and no global handler.
    for (const Registration& c : cases) {
        // A known handler is in place at the start of each turn, so a refused Initialize can be
        // seen to have left it alone.
        net().RegistRecvCallback(&GlobalProtocol::OnRecvMessage);
        engine::Log::Clear();
        std::unique_ptr<IProtocol> protocol = c.make();
        // A scene of the wrong type makes Initialize return false with one log line, and it must
        // not register anything.
        EXPECT_FALSE(protocol->Initialize(Make<OtherScene>())) << c.what;
        EXPECT_EQ(Lines(c.wrongSceneLine), 1) << c.what;
        Recv(7008, {});
        EXPECT_EQ(Lines("[ Global ] RECV Packet >> "), 1) << c.what << ": the earlier handler stays";

        engine::Log::Clear();
        ASSERT_TRUE(protocol->Initialize(c.scene())) << c.what;
        Recv(7008, {});
        // The scene's handler logs the packet under its tag first and then passes the unlisted id
        // to the global handler, so one message leaves both lines.
        EXPECT_EQ(Lines(std::string(c.tag) + " RECV Packet >> "), 1) << c.what;
        EXPECT_EQ(Lines("[ Global ] RECV Packet >> "), 1) << c.what << ": other ids fall through";
        EXPECT_EQ(Lines("##Network : "), 1) << c.what;

        protocol->Destroy();
        engine::Log::Clear();
        Recv(7008, {});
        // "global" puts the global handler back, giving its line alone. "dropped" leaves no
        // handler, so neither line appears. "itself" keeps the scene's handler, which still logs
        // and passes the id on, so both appear.
        EXPECT_EQ(Lines("[ Global ] RECV Packet >> "), c.afterDestroy == "dropped" ? 0 : 1) << c.what;
        EXPECT_EQ(Lines(std::string(c.tag) + " RECV Packet >> "), c.afterDestroy == "itself" ? 1 : 0) << c.what;

        // A handler that outlives its protocol drops the message with a line.
        protocol.reset();
        engine::Log::Clear();
        Recv(7008, {});
        EXPECT_EQ(Lines(c.tag), 0) << c.what;
        // The main menu's handler is the one still registered after its protocol is deleted, so it
        // has to notice that the object is gone instead of using it.
        EXPECT_EQ(Lines("is gone: message 7008 dropped"), c.afterDestroy == "itself" ? 1 : 0) << c.what;
    }
}

// One table row: a message and the exact list of screen calls it should cause, in order. An empty
// list means that nothing is shown, not that the case is left unchecked.
struct Shown {
    const char* what;
    uint16_t id;
    Bytes body;
    Calls calls;
};

// The caller supplies how a row is run, so a test can prepare the screen before each answer, as
// the ranking join test does with its waiting page.
void ExpectShown(const std::vector<Shown>& cases, const std::function<Calls(const Shown&)>& run) {
    for (const Shown& c : cases) EXPECT_EQ(run(c), c.calls) << c.what;
}

// Code 0 means the server agreed, but the change must still fit the local roster. A swap naming
// card 99 gets the same box as a server refusal, with 0 as the number in brackets: 2100056(0)
// against 2100056(9).
TEST_F(SceneProtocolTest, TeamManagementAnswersShowTheirToastBoxOrRefresh) {
    TeamManageSceneProtocol protocol;
    ASSERT_TRUE(protocol.Initialize(Make<TeamManageScene>()));
    Lineup();
    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Gold, 1000);
    // The success bodies are written field by field in the order the handlers read them, so a
    // changed read order shows up here as a wrong or missing call.
    const Bytes order = Wire().u8(0).u8(1).i32(3).i32(0).u8(0).u8(0).u8(0);
    const Bytes level = Wire().u8(0).i32(1).u8(7).i32(300).i32(0).u8(0).u8(0);
    const Bytes rank = Wire().u8(0).i32(1).u8(4).i32(0).i32(0).u8(0).u8(0);
    const Bytes optimize = Wire().u8(0).u8(1).u8(1).i32(2).i32(0).u8(0).u8(0).u8(1).u8(1).u8(0);
    const Bytes trade = Wire().u8(0).u8(2).i32(50).i32(202).i32(3).i32(0).i32(51).i32(201).i32(1).i32(0).u8(1).i32(4);
    // Built from the item table, so the test follows the names there. The counts are those in the
    // release body: 3 of item 202 and 1 of item 201, in that order.
    const std::string traded = "3 " + Items::Utility::GetItemName(202, 0) + ", 1 " + Items::Utility::GetItemName(201, 0);
    const std::vector<Shown> cases = {
        {"swap", 7103, Wire().u8(0).i32(1).u8(0).u8(0).i32(4).u8(0).u8(0), {"Refresh Card_Swap"}},
        {"swap the roster refuses after the server agreed", 7103, Wire().u8(0).i32(4).u8(0).u8(0).i32(99).u8(0).u8(0),
         {"Box 2100056(0)"}},
        {"swap code 4", 7103, Wire().u8(4), {"Toast 2100077"}},
        {"swap code 9", 7103, Wire().u8(9), {"Box 2100056(9)"}},
        // The result box and the running page's redraw are real screens (TeamManageBoxTests,
        // TeamRosterTests): nothing is recorded.
        {"batting order", 7105, order, {}},
        {"batting order code 3", 7105, Wire().u8(3), {"Box 2100058(3)"}},
        {"position swap", 7107, Wire().u8(0).i32(4).u8(kCF).i32(2).u8(kSS), {"Refresh Card_Swap"}},
        {"position swap the roster refuses after the server agreed", 7107,
         Wire().u8(0).i32(99).u8(kCF).i32(98).u8(kSS), {"Box 2100057(0)"}},
        {"position swap code 2", 7107, Wire().u8(2), {"Box 2100057(2)"}},
        {"level-up", 7109, level, {"MainTopUI.Refresh"}},
        {"level-up code 4", 7109, Wire().u8(4), {"Box 2100071(4)"}},
        {"rank-up", 7111, rank, {"MainTopUI.Refresh"}},
        {"rank-up code 1", 7111, Wire().u8(1), {"Box 2100072(1)"}},
        {"lock", 7113, Wire().u8(0).i32(2).u8(1), {"Refresh Card_Lock"}},
        {"lock code 5", 7113, Wire().u8(5), {"Box 2100059(5)"}},
        {"automatic lineup", 7115, optimize, {"Refresh AutoLineup"}},
        {"automatic lineup code 6", 7115, Wire().u8(6), {"Box 2100060(6)"}},
        {"release", 7117, trade, {"Toast 2100088(" + traded + ")", "MainTopUI.Refresh", "Refresh Card_Trade"}},
        {"release code 2", 7117, Wire().u8(2), {"Box 2100061(2)"}},
        {"a body cut short shows nothing", 7113, Wire().u8(0).i32(2), {}},
    };
    // The rows run in order on the one lineup set above and nothing is undone between them, so
    // moving or inserting a row can change whether a later one is accepted.
    ExpectShown(cases, [](const Shown& c) { return Recv(c.id, c.body); });
    // The failure line carries the code, so this matches the swap refused with 9 and not the one
    // refused with 4.
    EXPECT_EQ(Lines("A_TEAMCARD_LINEUP_SWAP failed : 9"), 1);
    EXPECT_EQ(Lines("A_TEAMCARD_TRADE failed : 2"), 1);
}

// The answer to a message can depend on the running scene: ranking info 0 loads the ranking scene
// from the main menu but refreshes it when already there. Hence one table for each situation, with
// the scene loaded anew before each row.
TEST_F(SceneProtocolTest, TheGlobalHandlerShowsWhatEachAnswerAndCodeAsks) {
    net().RegistRecvCallback(&GlobalProtocol::OnRecvMessage);
    // Enough for the four purchase answers received below, each with a price of 100.
    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Cash, 500);
    // A bought free item (type 1) and a bought shop good (type 0): nothing in them but the price.
    const Bytes freeItem = Wire().u8(0).u8(1).i32(301).u8(1).i64(100).u8(0).u8(0).u8(0);
    // Differs from the free item in the type byte, 0 instead of 1, and in the item id. The type
    // decides whether the to-do list is asked for afterwards.
    const Bytes shopGood = Wire().u8(0).u8(0).i32(302).u8(1).i64(100).u8(0).u8(0).u8(0);
    const std::vector<Shown> cases = {
        {"logout 0", 7003, Bytes{0}, {"Box 9999005 title 1100003"}},
        {"logout 1", 7003, Bytes{1}, {"Box 9999006 title 1100003"}},
        {"logout 2", 7003, Bytes{2}, {}},
        {"server status 1", 7035, Bytes{1}, {"Box 9999009 no close"}},
        {"server status 0", 7035, Bytes{0}, {}},
        {"sync in maintenance", 7026, Wire().u8(1).u8(0).i32(0), {"Box 9999009 no close"}},
        {"inventory extension", 7119, Wire().u8(0).u8(1).i32(30).i32(120), {"MainTopUI.Refresh", "Refresh Expand_Inven"}},
        {"inventory extension code 1", 7119, Wire().u8(1), {"Toast 2100081"}},
        {"inventory extension code 2", 7119, Wire().u8(2), {"Toast 2100082"}},
        {"inventory extension code 3", 7119, Wire().u8(3), {}},
        {"purchase code 1", 7504, Wire().u8(1), {"Toast 2300042"}},
        {"purchase code 4", 7504, Wire().u8(4), {"Toast 2300045"}},
        {"purchase code 5", 7504, Wire().u8(5), {"Toast 9999008"}},
        {"purchase code 7", 7504, Wire().u8(7), {"Box 2300046(7)"}},
        // The purchase box and the opening effect are real screens (ShopBoxTests).
        {"free item bought", 7504, freeItem, {"MainTopUI.Refresh"}},
        {"shop good bought outside the shop", 7504, shopGood, {"MainTopUI.Refresh"}},
        {"ranking info 0 elsewhere", 7312, RankingInfo(0, 600, 0), {"Load RankingBattleScene"}},
        {"ranking info 1 without a next event", 7312, RankingInfo(1, 600, 0), {"Toast 3000145"}},
        {"ranking info 1 with a next event", 7312, RankingInfo(1, 600, 60), {"Load RankingBattleScene", "Toast 3000133"}},
        // The season reward popup it opens needs the main UI root: RankingBattleRewardTests.
        {"ranking info 2 elsewhere", 7312, RankingInfo(2, 600, 0), {}},
        {"ranking info 3, reward timer running", 7312, RankingInfo(3, 600, 0), {"Load MainMenuScene"}},
        {"ranking info 3, reward timer expired", 7312, RankingInfo(3, 0, 0), {"Toast 3000146"}},
        {"ranking info 4, reward timer running", 7312, RankingInfo(4, 600, 0), {"Load RankingBattleScene"}},
        {"ranking info 4, reward timer expired", 7312, RankingInfo(4, 0, 0), {"Toast 3000146"}},
        {"ranking info 5", 7312, RankingInfo(5, 600, 0), {"Toast 3000135"}},
        {"ranking info 9: the string table's error text", 7312, RankingInfo(9, 600, 0), {"Box 999018(9)"}},
        {"an id without a handler", 7008, {}, {}},
    };
    // In the ranking scene the same answers refresh it instead.
    const std::vector<Shown> inRanking = {
        {"ranking info 0", 7312, RankingInfo(0, 600, 0), {"Refresh RankingBattleInfo"}},
        {"ranking info 1 with a next event", 7312, RankingInfo(1, 600, 60), {"Refresh RankingBattleInfo", "Toast 3000133"}},
        {"ranking info 2", 7312, RankingInfo(2, 600, 0), {"Box 3000156"}},
        {"ranking info 3, reward timer running", 7312, RankingInfo(3, 600, 0), {"Refresh RankingBattleInfo"}},
        {"ranking info 4, reward timer running", 7312, RankingInfo(4, 600, 0), {"Refresh RankingBattleInfo"}},
        {"shop good bought in the ranking scene", 7504, shopGood, {"MainTopUI.Refresh"}},
    };
    for (const Shown& c : inRanking) {
        // Loaded again for each row, so that a scene change caused by one answer cannot decide the
        // branch the next one takes.
        AppScene::Instance()->Load(SceneType::RankingBattleScene, true);
        EXPECT_EQ(Recv(c.id, c.body), c.calls) << c.what;
    }
    // In the shop the bought entry's cells are shown again (ShopListTests follow the cells).
    AppScene::Instance()->Load(SceneType::ShopScene, true);
    EXPECT_EQ(Recv(7504, shopGood), (Calls{"MainTopUI.Refresh"}));
    for (const Shown& c : cases) {
        // A scene load of the handler's makes the loaded scene the running one.
        AppScene::Instance()->Load(SceneType::MainMenuScene, true);
        // Emptied so that the last packet examined below was queued by this row.
        net().ResetSendQ();
        EXPECT_EQ(Recv(c.id, c.body), c.calls) << c.what;
        // Only a purchase that is not of the shop brings the to-do list up to date.
        const bool synced = !net().SendQ().empty() && net().SendQ().back().packetType == 7025;
        // 7025 is the to-do list request, and its answer 7026 is among the rows. The expected row
        // is found by its label, so renaming "free item bought" in the table breaks this check.
        EXPECT_EQ(synced, std::string(c.what) == "free item bought") << c.what;
    }
    // The log has been collecting since the start of the test, so these counts cover both tables.
    // The line for 7008 comes from the last row.
    EXPECT_EQ(Lines("##Network : E_LOAD_GAMEINFO"), 1);
    // This line and the next say in Korean that the result value is wrong and that this value must
    // not come. Each is expected once, so a new row with such a code changes the count.
    EXPECT_EQ(Lines("result값 이상"), 1);
    EXPECT_EQ(Lines("이 값이 오면 안됨"), 1);

    engine::Log::Clear();
    // The match and login links have global handlers of their own. They show nothing for these ids
    // and leave one log line naming the message.
    net().RegistRecvCallbackAx(&GlobalProtocol::OnRecvMessageAx);
    net().RegistRecvCallbackLx(&GlobalProtocol::OnRecvMessageLx);
    EXPECT_EQ(Recv(10028, {}, SERVER_TYPE::ASERVER), Calls{});
    EXPECT_EQ(Recv(12002, {}, SERVER_TYPE::LSERVER), Calls{});
    EXPECT_EQ(Lines("Unknown protocol ax receive!!! : E_MATCH"), 1);
    EXPECT_EQ(Lines("Unknown protocol lx receive!!! : A_LOGIN_USER_JOIN"), 1);
}

// In these answers the codes the player can act on give a toast, and the others a box with the
// code in brackets: name update 1 gives toast 2200109 and 5 gives box 2200114(5).
TEST_F(SceneProtocolTest, MainMenuAndProfileAnswers) {
    MainMenuSceneProtocol menu;
    ASSERT_TRUE(menu.Initialize(Make<MainMenuScene>()));
    const std::vector<Shown> menuCases = {
        {"golden-ball box code 3", 7402, Wire().u8(3), {"Toast 9999008"}},
        {"golden-ball box code 2", 7402, Wire().u8(2), {"Box 1200007(2)"}},
    };
    ExpectShown(menuCases, [](const Shown& c) { return Recv(c.id, c.body); });

    UserInfoSceneProtocol profile;
    // Takes the game-server handler over from the main menu's protocol, so the menu rows have to
    // run before this.
    ASSERT_TRUE(profile.Initialize(Make<UserInfoScene>()));
    const std::vector<Shown> cases = {
        {"name check 1", 7005, Wire().u8(1), {"Toast 2200105"}},
        {"name check 3", 7005, Wire().u8(3), {"Toast 2200107"}},
        {"name check 9", 7005, Wire().u8(9), {"Box OnRecv_A_TEAM_NAME_CHECK is Error(9)"}},
        {"name update 1", 7020, Wire().u8(1), {"Toast 2200109"}},
        {"name update 5", 7020, Wire().u8(5), {"Box 2200114(5)"}},
        {"nation update 2", 7022, Wire().u8(2), {"Toast 2200110"}},
        {"nation update 3", 7022, Wire().u8(3), {"Box 2200115(3)"}},
        {"picture update 1", 7024, Wire().u8(1), {"Toast 2200046"}},
        {"picture update 2", 7024, Wire().u8(2), {"Box 2200116(2)"}},
        {"club update 4", 7030, Wire().u8(4), {"Toast 2200108"}},
        {"club update 5", 7030, Wire().u8(5), {"Box 2200117(5)"}},
        {"profile record refused", 7028, Wire().u8(2), {}},
    };
    ExpectShown(cases, [](const Shown& c) { return Recv(c.id, c.body); });
    // Of the two name update rows one leaves this line, and the refused profile record leaves the
    // line counted next, its sole trace since it shows nothing.
    EXPECT_EQ(Lines("=== OnRecv_A_TEAM_NAME_UPDATE is Error...!!!"), 1);
    EXPECT_EQ(Lines("OnRecv_A_USER_INFO "), 1);
}

TEST_F(SceneProtocolTest, RankingBattleJoinAndCancelAnswers) {
    RankingBattleSceneProtocol protocol;
    // The join answers hide the waiting page, so this needs a scene with its pages set up, not the
    // bare component from Make.
    const engine::Ref<RankingBattleScene> scene = RankingScene();
    ASSERT_TRUE(protocol.Initialize(engine::Ref<IScene>(scene.Get())));
    // Not a real screen call but a marker added by the test, so that hiding the page can be
    // compared in the same list as the toasts.
    const std::string hide = "waiting page hidden";
    const std::vector<Shown> cases = {
        {"join 2", 7306, Wire().u8(2), {hide, "Toast 3000134"}},
        {"join 3", 7306, Wire().u8(3), {hide, "Toast 3000135"}},
        {"join 4 (computer)", 7302, Wire().u8(4).i32(0), {hide, "Toast 3000136"}},
        {"join 5", 7306, Wire().u8(5), {hide, "Toast 3000137"}},
        {"join 6", 7302, Wire().u8(6).i32(0), {hide, "Toast 9999008"}},
        {"join 7", 7306, Wire().u8(7), {}},
        {"cancel", 7308, Wire().u8(0), {hide}},
        {"computer cancel", 7304, Wire().u8(0), {hide}},
        {"cancel refused", 7308, Wire().u8(1), {}},
        {"the server's cancel", 7314, Wire().u8(0), {hide, "Toast 3000151"}},
        {"the server's cancel refused", 7314, Wire().u8(2), {}},
    };
    // The waiting page shows before each answer; whether the answer hid it leads the calls.
    ExpectShown(cases, [&](const Shown& c) {
        scene->sceneUI->Active_WaitingUI();
        Calls calls = Recv(c.id, c.body);
        // The marker goes to the front whenever the page is hidden afterwards, so the list proves
        // that it was hidden but not that this came before the toast.
        if (!scene->sceneUI->isWaiting()) calls.insert(calls.begin(), hide);
        return calls;
    });
}

// The result arrives from the match server and the reward from the game server, so their order is
// not fixed. The protocol remembers each half and shows the result page when the second one is in.
TEST_F(SceneProtocolTest, TheRankingResultStepRunsOnceWhicheverOfResultAndRewardComesFirst) {
    RankingBattleSceneProtocol protocol;
    const engine::Ref<RankingBattleScene> scene = RankingScene();
    ASSERT_TRUE(protocol.Initialize(engine::Ref<IScene>(scene.Get())));
    const auto resultShown = [&] {
        return scene->sceneUI->CurrentPage() == RankingBattleSceneUI::UIType::GameResultUI;
    };
    RankingBattleMatchManager& match = RankingBattleMatchManager::Inst();
    for (const bool resultFirst : {true, false}) {
        // New match data clears both halves. Without it the second round would begin with both set
        // by the first, and a single half would already show the page.
        RankingBattleMatchManager::Create_MatchDataManager(Match::GameMode::RankingBattleMatch,
                                                           Match::GameSubMode::RankingBattle_Simul);
        // Leaves the result page of the round before, or its being shown could be mistaken for
        // this round's.
        scene->sceneUI->Active_MainUI();
        // The two halves as their readers took them.
        if (resultFirst) match.OnGameResult();
        else match.OnGameReward();
        // The first half must be remembered without showing anything yet.
        EXPECT_FALSE(resultShown()) << resultFirst;
        EXPECT_TRUE(protocol.isResult() || protocol.isReward()) << resultFirst;
        if (resultFirst) match.OnGameReward();
        else match.OnGameResult();
        EXPECT_TRUE(resultShown()) << resultFirst;
        // A repeated half runs nothing more.
        scene->sceneUI->Active_MainUI();
        match.OnGameResult();
        EXPECT_FALSE(resultShown()) << resultFirst;
    }
    // A join answer with code 1 clears both and shows nothing; code 7 changes nothing.
    EXPECT_EQ(Recv(7306, Wire().u8(7)), Calls{});
    // Both halves stay remembered after the result page was shown, which is what keeps a repeated
    // half from starting the step again.
    EXPECT_TRUE(protocol.isResult() && protocol.isReward());
    // Code 1 carries a number after it and makes new match data, which clears the two flags
    // checked next.
    EXPECT_EQ(Recv(7306, Wire().u8(1).i32(2)), Calls{"RankingBattleMatchManager.Create_MatchDataManager"});
    EXPECT_FALSE(protocol.isResult() || protocol.isReward());
}

// Covers the match-server link for the two scenes that use one here. The probe 10032 is answered
// with 10031, which returns the first number of the probe and leaves out the second: 1234 and 99
// give 1234.
TEST_F(SceneProtocolTest, TheLatencyProbeIsAnsweredAtOnceAndTheRankingMatchLinkOutlivesDestroyWithALine) {
    RankingBattleSceneProtocol ranking;
    ASSERT_TRUE(ranking.Initialize(Make<RankingBattleScene>()));
    engine::Log::Clear();
    Recv(10032, Wire().i32(1234).i32(99), SERVER_TYPE::ASERVER);
    EXPECT_EQ(TakeOne(10031, SERVER_TYPE::ASERVER), Bytes(Wire().i32(1234)));
    // The probe is handled before the usual receive line is logged, so the log stays empty.
    EXPECT_TRUE(engine::Log::Lines().empty());

    ranking.Destroy();
    // Destroy leaves the ranking scene's match handler registered. It must drop the result with a
    // line, and the check after it shows that nothing is sent in reply.
    Recv(10075, {}, SERVER_TYPE::ASERVER);
    EXPECT_EQ(Lines("[PROTOCOL] RankingBattleScene is gone: match message E_MATCH_GAME_RESULT dropped"), 1);
    EXPECT_TRUE(Queued().empty());

    BasicModeSceneProtocol basic;
    // The basic mode takes the match link over from the destroyed ranking protocol, so the same
    // probe now tests its handler.
    ASSERT_TRUE(basic.Initialize(Make<BasicModeScene>()));
    engine::Log::Clear();
    Recv(10032, Wire().i32(7).i32(0), SERVER_TYPE::ASERVER);
    EXPECT_EQ(TakeOne(10031, SERVER_TYPE::ASERVER), Bytes(Wire().i32(7)));
    EXPECT_TRUE(engine::Log::Lines().empty());
    // A refused join on the match server shows up as a log line with the code, here 3.
    Recv(10002, Wire().u8(3), SERVER_TYPE::ASERVER);
    EXPECT_EQ(Lines("Failed OnRecv_A_USER_JOIN : Return Code 3"), 1);
    // An id this scene does not handle ends in the same "unknown" line that the global handler of
    // the match link writes.
    Recv(10050, {}, SERVER_TYPE::ASERVER);
    EXPECT_GE(Lines("Unknown protocol ax receive!!! : E_MATCH_THROWEND"), 1);
}

// Code 0 lets the player go on waiting without any call. Codes 3 and 6 both go back to the main
// menu, and 6 shows a toast first.
TEST_F(SceneProtocolTest, BasicModeQueueJoinAnswers) {
    BasicModeSceneProtocol protocol;
    ASSERT_TRUE(protocol.Initialize(Make<BasicModeScene>()));
    const std::vector<Shown> cases = {
        {"joined", 7302, Wire().u8(0).i32(0), {}},
        {"code 6", 7302, Wire().u8(6).i32(0), {"Toast 9999008", "Load MainMenuScene"}},
        {"code 3", 7302, Wire().u8(3).i32(0), {"Load MainMenuScene"}},
    };
    ExpectShown(cases, [](const Shown& c) { return Recv(c.id, c.body); });
    // None of the codes 0, 6 and 3 marks the match as continued; code 1, received next, does.
    EXPECT_FALSE(protocol.isContinue);
    Recv(7302, Wire().u8(1).i32(0));
    EXPECT_TRUE(protocol.isContinue);
    // The flag belongs to the protocol object, so a new one starts with it off whatever the last
    // one received.
    EXPECT_FALSE(BasicModeSceneProtocol().isContinue);
}

} // namespace
