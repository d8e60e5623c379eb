// Team management: the scene's back key and moves, the lineup page's tabs, the roster page's
// selection tables, swap decisions and growth checks, the power panel, and swaps against the
// local backend opened from the main menu's quick menu (the client's cards after each answer
// are the server's).
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "model/ItemManager.h"
#include "model/ItemsUtility.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MainTopUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "scenes/TeamManage/AutoLineupBoxUI.h"
#include "scenes/TeamManage/PlayerDetailPageUI.h"
#include "scenes/TeamManage/PlayerSelectListUI.h"
#include "scenes/TeamManage/TeamManageLineupUI.h"
#include "scenes/TeamManage/TeamManageLobbyUI.h"
#include "scenes/TeamManage/TeamManageScene.h"
#include "scenes/TeamManage/TeamManageSceneUI.h"
#include "scenes/TeamManage/TeamBattingOrderBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderResultBoxUI.h"
#include "scenes/TeamManage/TeamManageUtility.h"
#include "scenes/TeamManage/TeamRosterBaseInfoUI.h"
#include "scenes/TeamManage/TeamRosterManageTopUI.h"
#include "scenes/TeamManage/TeamRosterUI.h"
#include "server/backend/Db.h"
#include "tables/ItemUnit.h"
#include "tables/LevelupCostTBL.h"
#include "tables/ManagePowerGradeTBL.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;
using Tab = LineupUI::MainTab;
using State = LineupUI::Select_State;
using CardPtr = std::shared_ptr<PlayerBase>;
using Bytes = std::vector<uint8_t>;

// Reads the engine's active scene afresh at each call, so the RunUntil conditions below can poll
// it while a load is still under way.
std::string ActiveScene() { return engine::Scenes::ActiveScene().Name(); }

// The application after sign-in on the local backend with a club of its own: the main menu and
// team management by their own builders, every other scene a stand-in.
class TeamManageTest : public menu_test::AppBackendFixture {
protected:
    void RegisterScenes() override {
        menu_test::RegisterMenuScenes({{SceneType::TeamManageScene, [] { TeamManageScene::BuildScene(); }}});
    }
    // Leaves a signed-in client whose account has a club and a filled lineup. The club request is
    // queued by the writer, sent by Flush, and its answer is read straight into the model rather
    // than through the game link's handler, since no team page is running yet.
    void SetUp() override {
        AppBackendFixture::SetUp();
        // A fatal assertion inside the base's SetUp returns from that function alone, so without
        // this check the sign-in would go on with a backend that did not start.
        if (HasFatalFailure()) return;
        // StoreInventoryCard signs in with the same device string, which is how it gets back to
        // the account and club made here.
        user = &NewUser("team-manage-device");
        ASSERT_TRUE(SignIn(*user));
        Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(
            static_cast<uint8_t>(Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(2, 1)), 1);
        Flush(*user);
        auto created = Await(user->game, PROTOCOL_TYPE::A_TEAMGROUP_CREATE);
        ASSERT_TRUE(created);
        Net::PacketRead reader = Reader(*created);
        ASSERT_TRUE(Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE(reader).isOK());
        // roster() dereferences this pointer without a check, so each test relies on it having
        // been set here.
        ASSERT_NE(UserTeamManager::Inst().roster, nullptr);
        ASSERT_GT(roster().lineupCount(), 0);
    }
    // A non-empty copy means a test rewrote the price table. It is put back before the base's
    // teardown, so that the changed file is not left for a later test.
    void TearDown() override {
        if (!shippedLevelupCost.empty()) PutTable("LevelupCost", shippedLevelupCost);
        AppBackendFixture::TearDown();
    }

    // Goes through the manager at each call, so it gives the current roster even after ResetModel
    // and a new sign-in. Card pointers taken before such a reload belong to the old model and have
    // to be looked up again.
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    // An inventory card stored by the server, read again with a fresh sign-in.
    void StoreInventoryCard(int uid, int tid) {
        // The uid is the caller's choice, so a test can find the card by it and write it into the
        // expected bytes. Slot and position are left to the table's defaults.
        ASSERT_TRUE(backend->db().Run("INSERT INTO cards(uid, account, tid, rank, level) VALUES(?1, ?2, ?3, 1, 1)", uid,
                                      UserInfo::Inst().accountID(), tid));
        // The old link is closed and the model emptied before the new sign-in, so the card reaches
        // the client through the login loads and not through a local edit. The user pointer must
        // move to the new client, because Flush and Await work on it.
        user->game.Close();
        ResetModel();
        user = &NewUser("team-manage-device");
        ASSERT_TRUE(SignIn(*user));
    }
    // The main menu, then team management from its quick menu.
    void OpenFromQuickMenu() {
        AppScene::Instance()->Load(SceneType::MainMenuScene, true);
        ASSERT_TRUE(engine::Engine::RunUntil([] { return ActiveScene() == "MainMenuScene"; }, 120));
        engine::Engine::RunFrames(2);
        ASSERT_TRUE(MainTopUI::instance && MainTopUI::instance->quickmenuPageUI);
        MainTopUI::instance->OnQuickMenu();
        MainTopUI::instance->quickmenuPageUI->OnClick_TeamManage();
        // Waits for the lineup page itself and not just for the scene's name, because page()
        // dereferences what RunningLineupPage returns.
        ASSERT_TRUE(engine::Engine::RunUntil([] { return static_cast<bool>(TeamManageScene::RunningLineupPage()); }, 120));
        engine::Engine::RunFrames(2);
    }
    // page(), rosterPage() and power() follow the running scene from the top at each call and
    // check nothing on the way, so they may be used only while team management is open.
    static TeamManageLineupUI& page() { return *TeamManageScene::RunningLineupPage().Get(); }
    static TeamRosterUI& rosterPage() { return *page().uiTeamRoster.Get(); }
    static TeamRosterBaseInfoUI& power() { return *rosterPage().baseInfoUI.Get(); }
    // Calls the list's callback directly, without a tap. The flag picks the side: true fills
    // selSrcPlayer, the lineup side, and false fills selDestPlayer, wherever the card really
    // stands.
    static void Select(const CardPtr& card, bool isRoster) { rosterPage().playerListUI->onSelectPlayer(card, isRoster); }
    static void PressSwap() { rosterPage().playerDetailUI->onClickSwap(); }

    // Copies the queue, so the packets can still be inspected after ResetSendQ or after Answer has
    // sent them.
    static std::vector<NetworkSend> Queued() {
        return {NetworkManager::Inst().SendQ().begin(), NetworkManager::Inst().SendQ().end()};
    }
    static std::vector<NetworkSend> QueuedOf(uint16_t id) {
        std::vector<NetworkSend> found;
        for (const NetworkSend& p : Queued())
            if (p.packetType == id) found.push_back(p);
        return found;
    }
    // The queued requests to the server, then the answer of the id through the game link's handler.
    bool Answer(PROTOCOL_TYPE id) {
        // Unlike the club creation in SetUp, the answer goes through the network manager, so the
        // running page reacts to it as well as the model. The request has to be queued beforehand.
        Flush(*user);
        auto answer = Await(user->game, id);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer);
        NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
        // True says that an answer came and was handed on, not that it was a success: a refusal
        // code gives true as well. Callers therefore check the selection and the cards afterwards.
        return true;
    }
    // A made-up answer through the game link's handler.
    static void Receive(PROTOCOL_TYPE id, const Bytes& body) {
        Net::PacketRead reader(static_cast<uint16_t>(id), body);
        // This reader is built from bare bytes and did not come over a link, so the server it
        // stands for is filled in by hand before the handler sees it.
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        NetworkManager::Inst().OnRecvMessage(static_cast<uint16_t>(id), SERVER_TYPE::GSERVER, reader);
    }

    // Each card as "uid tid place": its slot and field position in the lineup, "inven" otherwise.
    std::string ServerCards() {
        // Rows are ordered by uid because the text is compared as a whole with ClientCards, which
        // lists its cards in the same order. A negative slot marks a card outside the lineup, and
        // its position is then left out.
        std::ostringstream out;
        for (auto q = backend->db().Query("SELECT uid, tid, slot, position FROM cards WHERE account = ?1 ORDER BY uid",
                                          UserInfo::Inst().accountID());
             q.Next();) {
            out << q.Text(0) << " " << q.Text(1) << " ";
            if (q.Int(2) < 0) out << "inven\n";
            else out << q.Text(2) << " " << q.Text(3) << "\n";
        }
        return out.str();
    }
    // Builds the same text from the client's model. The map sorts by numeric uid as the server's
    // query does. The lineup is read second, so a card held in both lists would show its lineup
    // place.
    static std::string ClientCards() {
        std::map<int, std::string> lines;
        for (RosterType type : {RosterType::Inven, RosterType::Lineup})
            for (const CardPtr& card : roster().GetPlayers(type)) {
                std::string line = std::to_string(card->cardUID) + " " + std::to_string(card->cardTID()) + " ";
                line += type == RosterType::Lineup
                            ? std::to_string(card->slotIndex()) + " " + std::to_string(static_cast<int>(card->position()))
                            : std::string("inven");
                lines[card->cardUID] = line + "\n";
            }
        std::string out;
        for (const auto& [uid, line] : lines) out += line;
        return out;
    }
    // Sorting by slot makes the result independent of the roster's own order: index 0 is the card
    // in the lowest slot. The batters may include cards beyond the batting order, so tests that
    // need the nine filter by batterIndex.
    static std::vector<CardPtr> Lineup(bool pitchers) {
        std::vector<CardPtr> cards;
        for (const CardPtr& card : roster().GetPlayers(RosterType::Lineup))
            if (card->isPitcher() == pitchers) cards.push_back(card);
        std::sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) { return a->slotIndex() < b->slotIndex(); });
        return cards;
    }
    // Finds a card that both stands in the outfield and has an outfield main position, so two such
    // cards can trade places without either leaving its kind of position. Pass the first result as
    // other to get a second card, or null to exclude none; null comes back when there is no match.
    static CardPtr Outfielder(const std::vector<CardPtr>& batters, const CardPtr& other) {
        for (const CardPtr& card : batters) {
            const PlayerPosition p = card->position();
            const PlayerPosition main = card->mainPosition();
            if (card != other && (p == PlayerPosition::LF || p == PlayerPosition::CF || p == PlayerPosition::RF) &&
                (main == PlayerPosition::LF || main == PlayerPosition::CF || main == PlayerPosition::RF))
                return card;
        }
        return nullptr;
    }
    // Counts over the whole log, so a caller that wants the lines of one step clears the log just
    // before it.
    static int Lines(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : engine::Log::Lines())
            if (line.find(fragment) != std::string::npos) ++count;
        return count;
    }

    // The level-up price row of the card's kind and title at rank 1 reaching the level, its second
    // cost set to 0 (the table read again).
    void ZeroSecondLevelupCost(const PlayerBase& card, uint8_t level) {
        std::ifstream file(std::string(ORV3_SOURCE_DIR) + "/TBL/LevelupCost");
        std::string text, line;
        shippedLevelupCost.clear();
        // The key is the start of a row, up to and including the comma after the level. With kind
        // 3, title 2 and level 1 it is "3,2,1,1,", and that last comma keeps levels 10 to 19 from
        // matching.
        const std::string key = std::to_string(card.cardKindTID()) + "," + std::to_string(card.cardTitleTID()) + ",1," +
                                std::to_string(level) + ",";
        int changed = 0;
        while (std::getline(file, line)) {
            if (line.rfind(key, 0) == 0) {
                // Replaces what follows the last comma, so a row ending in "500,20" becomes
                // "500,0". This relies on the second cost being the last column.
                line = line.substr(0, line.rfind(',') + 1) + "0";
                ++changed;
            }
            text += line + "\n";
        }
        // The loop above ended with the stream in a failed state, and seekg does nothing until
        // that is cleared. The second pass takes the file's exact characters, because the rebuilt
        // text gives each line a newline whether or not the last one had it.
        file.clear();
        file.seekg(0);
        shippedLevelupCost.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        // Exactly one row has to match: none would leave the case without its zero cost, and
        // several would change prices it does not mean to touch. The shipped copy is already
        // stored by now, so TearDown can restore the table if a later step fails.
        ASSERT_EQ(changed, 1);
        PutTable("LevelupCost", text);
        // The table in memory still holds the old prices, so it is dropped and loaded again from
        // the rewritten file.
        LevelupCostTBL::Inst().Destroy();
        ASSERT_TRUE(LevelupCostTBL::Inst().Initialize());
    }

    // Points to the client signed in last and does not own it. StoreInventoryCard moves it, so
    // tests should not keep their own copy across that call.
    BackendUser* user = nullptr;
    // The shipped price table to put back after a test changed it.
    std::string shippedLevelupCost;
};

Bytes Body(const NetworkSend& packet) { return packet._buff; }

// Least significant byte first, as the requests are written. For example 990001 is 0x000F1B31 and
// gives 31 1B 0F 00; -1 gives four FF bytes.
Bytes Le32(int32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// Joins the parts in the given order with nothing between them, so a lineup swap body comes to 4 +
// 2 + 4 + 2 = 12 bytes.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(TeamManageTest, FromTheQuickMenuThePitcherTabSwapsTwoCardsAsTheServerDoes) {
    const std::vector<CardPtr> pitchers = Lineup(true);
    ASSERT_GE(pitchers.size(), 2u);
    // An inventory copy of the first lineup pitcher: the same real player may come in for it.
    StoreInventoryCard(990001, pitchers[0]->cardTID());
    OpenFromQuickMenu();
    EXPECT_EQ(AppScene::Instance()->subSceneType(), QuickMenuPageUI::kTeamManageLobby);
    EXPECT_EQ(page().curTab, Tab::Pitcher);
    EXPECT_EQ(rosterPage().mainTab, Tab::Pitcher);
    EXPECT_TRUE(page().isActive());
    EXPECT_TRUE(power().uiPitcherInfo.goMain->ActiveSelf());
    EXPECT_FALSE(power().uiBatterInfo.goMain->ActiveSelf());
    EXPECT_EQ(QueuedOf(static_cast<uint16_t>(PROTOCOL_TYPE::R_TEAMCARD_TOTAL_PLAY_RECORD)).size(), 1u);

    // Both cards are looked up after the reload in StoreInventoryCard, because the pitchers list
    // above still holds objects of the earlier model.
    const CardPtr src = Lineup(true)[0];
    const CardPtr dest = roster().FindCard(990001);
    ASSERT_TRUE(src && dest);
    // Taken before the selection hides the block, to show later that the answer did not rewrite
    // the text.
    const std::string powerText = power().uiPitcherInfo.txtPowerValue->text;
    Select(src, true);
    EXPECT_EQ(rosterPage().currSelType, State::Roster_Only);
    EXPECT_FALSE(power().uiPitcherInfo.goMain->ActiveSelf()) << "hidden while a card is chosen";
    Select(dest, false);
    EXPECT_EQ(rosterPage().currSelType, State::Both);
    // Opening the page has already queued requests of its own, such as the play record checked
    // above. Dropping them leaves the swap press to be judged alone.
    NetworkManager::Inst().ResetSendQ();
    PressSwap();
    const std::vector<NetworkSend> sent = QueuedOf(static_cast<uint16_t>(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_SWAP));
    ASSERT_EQ(sent.size(), 1u);
    // The card coming in is written first and the lineup card second, the reverse of the order in
    // which they were chosen. The slot and position are read before the answer arrives, since the
    // swap changes them.
    EXPECT_EQ(Body(sent[0]), Cat({Le32(990001), {255, 255}, Le32(src->cardUID),
                                  {static_cast<uint8_t>(src->slotIndex()), static_cast<uint8_t>(src->position())}}))
        << "the inventory card goes out with slot -1 and position 255";
    ASSERT_TRUE(Answer(PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP));
    EXPECT_EQ(rosterPage().currSelType, State::None);
    EXPECT_FALSE(rosterPage().selSrcPlayer);
    EXPECT_FALSE(rosterPage().selDestPlayer);
    // Equal texts mean that the client moved the cards as the database did, over the whole team
    // and not just the two that were swapped.
    EXPECT_EQ(ClientCards(), ServerCards());
    EXPECT_TRUE(roster().FindCard(990001, RosterType::Lineup));
    // The tab's power block stays hidden and unchanged until the next apply.
    EXPECT_FALSE(power().uiPitcherInfo.goMain->ActiveSelf());
    EXPECT_EQ(power().uiPitcherInfo.txtPowerValue->text, powerText);
    page().Apply(Tab::Pitcher);
    EXPECT_TRUE(power().uiPitcherInfo.goMain->ActiveSelf());
}

TEST_F(TeamManageTest, SwapDecisionsSendTheirBytesOrToastAndTheServerAgrees) {
    const std::vector<CardPtr> batters = Lineup(false);
    ASSERT_GE(batters.size(), 3u);
    const CardPtr first = Outfielder(batters, nullptr);
    const CardPtr second = Outfielder(batters, first);
    ASSERT_TRUE(first && second) << "two lineup outfielders";
    // Only uids are carried over: StoreInventoryCard below reloads the model, after which these
    // card pointers no longer belong to the roster.
    const int firstUID = first->cardUID, secondUID = second->cardUID;
    CardPtr other;
    // Picks a batter who is a different real player from the first outfielder. If the copy came in
    // for this card, the first outfielder's player would stand in the lineup twice, which is what
    // the second case needs.
    for (const CardPtr& card : batters)
        if (card != first && card != second && card->playerTID() != first->playerTID()) other = card;
    ASSERT_TRUE(other);
    const int otherUID = other->cardUID;
    // A copy of the first outfielder's real player in the inventory.
    const int firstTID = first->cardTID();
    StoreInventoryCard(990002, firstTID);
    OpenFromQuickMenu();
    page().Apply(Tab::Batter);

    struct Case {
        const char* what;
        int src, dest;
        PROTOCOL_TYPE sent;  // PROTOCOL_BEGIN: nothing sent
        PROTOCOL_TYPE answer;
        const char* shown;
    };
    // The cases share one roster, so their order matters. The first trades the two outfielders'
    // places, the second changes nothing, and the third takes the first outfielder out of the
    // lineup, so no case that needs that card there may follow it.
    const Case cases[] = {
        {"two lineup outfielders: a position swap", firstUID, secondUID, PROTOCOL_TYPE::R_TEAMCARD_LINEUP_POSITION_SWAP,
         PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP, ""},
        {"an inventory card of a real player already in the lineup", otherUID, 990002, PROTOCOL_TYPE::PROTOCOL_BEGIN,
         PROTOCOL_TYPE::PROTOCOL_BEGIN, "Toast 2100077"},
        {"the same real player from the inventory: a lineup swap", firstUID, 990002, PROTOCOL_TYPE::R_TEAMCARD_LINEUP_SWAP,
         PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, ""},
    };
    for (const Case& c : cases) {
        // Looked up by uid in each round, so the slots and positions are those left by the case
        // before.
        const CardPtr src = roster().FindCard(c.src);
        const CardPtr dest = roster().FindCard(c.dest);
        ASSERT_TRUE(src && dest) << c.what;
        Select(src, true);
        Select(dest, false);
        NetworkManager::Inst().ResetSendQ();
        ScreenCalls::Reset();
        PressSwap();
        std::vector<NetworkSend> sent;
        // Just the two swap requests count here; anything else the press may queue does not
        // disturb the comparison.
        for (const NetworkSend& p : Queued())
            if (p.packetType == static_cast<uint16_t>(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_SWAP) ||
                p.packetType == static_cast<uint16_t>(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_POSITION_SWAP))
                sent.push_back(p);
        if (c.sent == PROTOCOL_TYPE::PROTOCOL_BEGIN) {
            EXPECT_TRUE(sent.empty()) << c.what;
            EXPECT_EQ(ScreenCalls::All(), std::vector<std::string>{c.shown}) << c.what;
            EXPECT_EQ(rosterPage().currSelType, State::Both) << c.what;
            // A refused swap keeps both cards chosen. The detail page is closed here so the next
            // case starts its own selection.
            rosterPage().OnCloseDetailPage(true);
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].packetType, static_cast<uint16_t>(c.sent)) << c.what;
        if (c.sent == PROTOCOL_TYPE::R_TEAMCARD_LINEUP_POSITION_SWAP) {
            // A position swap carries no slots: the second card's uid and field position, then the
            // same for the first, 4 + 1 + 4 + 1 = 10 bytes. The positions are those held before
            // the swap.
            EXPECT_EQ(Body(sent[0]), Cat({Le32(dest->cardUID), {static_cast<uint8_t>(dest->position())},
                                          Le32(src->cardUID), {static_cast<uint8_t>(src->position())}}))
                << c.what;
        }
        ASSERT_TRUE(Answer(c.answer)) << c.what;
        EXPECT_EQ(rosterPage().currSelType, State::None) << c.what;
        EXPECT_EQ(ClientCards(), ServerCards()) << c.what;
    }
}

TEST_F(TeamManageTest, RefusalsAndUnknownCardsKeepThePageAndTheRoster) {
    OpenFromQuickMenu();
    const std::vector<CardPtr> pitchers = Lineup(true);
    ASSERT_GE(pitchers.size(), 2u);
    Select(pitchers[0], true);
    Select(pitchers[1], false);
    // One snapshot and one selection serve all the cases, since none of them may change either. A
    // case that did would also make the later ones fail.
    const std::string cards = ClientCards();
    struct Case {
        const char* what;
        PROTOCOL_TYPE id;
        Bytes body;
        std::vector<std::string> shown;
        // An empty string means the log is not checked for that case, as with code 4, which is
        // expected to show just a toast.
        const char* line;
    };
    // The first byte is the result code. A refusal ends there, while code 0 goes on with the
    // cards: in the fourth row uid 880001 with 0, 0 and uid 880002 with 1, 1. The roster holds
    // neither, so the client has to report a failure although the code says success, and its box
    // shows that 0.
    const Case cases[] = {
        {"lineup swap code 4", PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, {4}, {"Toast 2100077"}, ""},
        {"lineup swap code 1", PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, {1}, {"Box 2100056(1)"}, "A_TEAMCARD_LINEUP_SWAP failed : 1"},
        {"position swap code 2", PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP, {2}, {"Box 2100057(2)"},
         "A_TEAMCARD_LINEUP_POSITION_SWAP failed : 2"},
        {"a lineup swap naming cards the roster lacks", PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP,
         Cat({{0}, Le32(880001), {0, 0}, Le32(880002), {1, 1}}), {"Box 2100056(0)"},
         "A_TEAMCARD_LINEUP_SWAP stored by the server but refused by the roster"},
        {"a position swap naming cards the roster lacks", PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP,
         Cat({{0}, Le32(880001), {8}, Le32(880002), {7}}), {"Box 2100057(0)"},
         "A_TEAMCARD_LINEUP_POSITION_SWAP stored by the server but refused by the roster"},
    };
    for (const Case& c : cases) {
        ScreenCalls::Reset();
        // Screen calls and log are both emptied for each case, so a line left by the case before
        // cannot satisfy this one.
        engine::Log::Clear();
        Receive(c.id, c.body);
        EXPECT_EQ(ScreenCalls::All(), c.shown) << c.what;
        if (*c.line) {
            EXPECT_GE(Lines(c.line), 1) << c.what;
        }
        EXPECT_EQ(rosterPage().currSelType, State::Both) << c.what;
        EXPECT_EQ(rosterPage().selSrcPlayer, pitchers[0]) << c.what;
        EXPECT_EQ(rosterPage().selDestPlayer, pitchers[1]) << c.what;
        EXPECT_EQ(ClientCards(), cards) << c.what;
    }
    // The box of a swap the server stored and the roster refused restarts at the login scene,
    // whose loads bring the server's team back.
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive());
    MessageBoxUI::main->OnOk();
    EXPECT_TRUE(engine::Engine::RunUntil([] { return ActiveScene() == "LoginScene"; }, 120));
}

TEST_F(TeamManageTest, ASecondSwapWhileOneIsInFlightSendsNothing) {
    OpenFromQuickMenu();
    const std::vector<CardPtr> pitchers = Lineup(true);
    ASSERT_GE(pitchers.size(), 2u);
    Select(pitchers[0], true);
    Select(pitchers[1], false);
    NetworkManager::Inst().ResetSendQ();
    PressSwap();
    // Nothing is flushed or answered between the two presses, so the first request is still open
    // at the second. The count after the first press is the baseline, whatever number of packets
    // that press queued.
    const size_t first = Queued().size();
    ASSERT_GE(first, 1u);
    PressSwap();
    EXPECT_EQ(Queued().size(), first);
    // The selection stays as well, because the answer to the first swap has yet to come.
    EXPECT_EQ(rosterPage().currSelType, State::Both);
    EXPECT_EQ(rosterPage().selSrcPlayer, pitchers[0]);
    EXPECT_EQ(rosterPage().selDestPlayer, pitchers[1]);
}

TEST_F(TeamManageTest, GrowthChecksSendOrShowByTheirTable) {
    OpenFromQuickMenu();
    const CardPtr card = Lineup(false)[0];
    ASSERT_TRUE(card && card->playerUpgrade && card->playerStat);
    // A range that allows ranks up to 3 (each case sets its own).
    const int range = 6;
    // Walks up from level 1 at rank 1 until no price row exists for the next level. If the rows
    // reach level 10 and no further, the result is 10. If all 99 levels have one it gives 0 and
    // the check below stops the test. The walk alters the card, and each case sets level and rank
    // again.
    const int maxLevel = [&] {
        for (int level = 1; level < 100; ++level) {
            card->playerUpgrade->SetCardUpgradeData(static_cast<uint8_t>(level), 1);
            std::shared_ptr<ItemUnit> a, b;
            if (!Manage::Utility::GetLevelUpCostInfo(*card, a, b)) return level;
        }
        return 0;
    }();
    // The cases use maxLevel - 1 as a level that can still be raised, so it has to be at least 1.
    ASSERT_GT(maxLevel, 1);
    // What the user is short of: LackFirst takes away all money, LackSecond leaves out the owned
    // item, and All provides both.
    enum class Pay { All, LackFirst, LackSecond };
    struct Case {
        const char* what;
        bool rankUp;
        int rank, level, rankRange, tierExp;
        Pay pay;
        PROTOCOL_TYPE sent;  // PROTOCOL_BEGIN: nothing sent
        std::string shown;   // "first" / "second": box 2100065 naming that cost item
    };
    // The tier refusal names the tier wanted for the next rank. The case starts at rank 1, so that
    // is grade 2.
    const std::string nextTier = Manage::Utility::GetTierNameByGrade(2);
    // The rank-up rows are built so that one condition at a time refuses. Rank 5 with range 12 is
    // under half the range (6), which leaves the rank 4 limit as the cause. Rank 3 with range 4 is
    // under that limit but over half the range (2). Both have tier experience 900, so the tier is
    // not what stops them.
    const Case cases[] = {
        {"level-up below the rank's last level", false, 1, maxLevel - 1, range, 0, Pay::All, PROTOCOL_TYPE::R_TEAMCARD_ENCHANT, ""},
        {"level-up lacking the first item", false, 1, maxLevel - 1, range, 0, Pay::LackFirst, PROTOCOL_TYPE::PROTOCOL_BEGIN, "first"},
        {"level-up lacking the second item", false, 1, maxLevel - 1, range, 0, Pay::LackSecond, PROTOCOL_TYPE::PROTOCOL_BEGIN, "second"},
        {"level-up at the rank's last level: no cost row", false, 1, maxLevel, range, 0, Pay::All, PROTOCOL_TYPE::PROTOCOL_BEGIN, ""},
        {"rank-up with rank range 0", true, 1, maxLevel, 0, 900, Pay::All, PROTOCOL_TYPE::PROTOCOL_BEGIN, "Toast 2100076"},
        {"rank-up above rank 4", true, 5, maxLevel, 12, 900, Pay::All, PROTOCOL_TYPE::PROTOCOL_BEGIN, "Toast 2100067"},
        {"rank-up above half the range", true, 3, maxLevel, 4, 900, Pay::All, PROTOCOL_TYPE::PROTOCOL_BEGIN, "Toast 2100067"},
        {"rank-up at the user's tier", true, 1, maxLevel, range, 0, Pay::All, PROTOCOL_TYPE::PROTOCOL_BEGIN,
         "Box 2100066(" + nextTier + ")"},
        {"rank-up paid", true, 1, maxLevel, range, 900, Pay::All, PROTOCOL_TYPE::R_TEAMCARD_RANKUP, ""},
        {"rank-up lacking the second item", true, 1, maxLevel, range, 900, Pay::LackSecond, PROTOCOL_TYPE::PROTOCOL_BEGIN, "second"},
        // Last: the level-up row's second cost becomes 0, so lacking it does not matter.
        {"level-up whose second cost is 0", false, 1, maxLevel - 1, range, 0, Pay::LackSecond, PROTOCOL_TYPE::R_TEAMCARD_ENCHANT, ""},
    };
    for (const Case& c : cases) {
        // Price rows are keyed by the level reached, hence level + 1. The change stays in force
        // from here on, and would spoil the earlier case that lacks the second item if this one
        // came before it.
        if (&c == &cases[std::size(cases) - 1]) ZeroSecondLevelupCost(*card, static_cast<uint8_t>(c.level + 1));
        // These values are set in the client's model alone and the server does not know them. The
        // test therefore stops at the queued request and sends nothing.
        card->playerUpgrade->SetCardUpgradeData(static_cast<uint8_t>(c.level), static_cast<uint8_t>(c.rank));
        card->playerStat->rankRange = static_cast<uint8_t>(c.rankRange);
        UserInfo::Inst().account->accountTierExp = c.tierExp;
        std::shared_ptr<ItemUnit> costs[2];
        // When there is no price row, as for a level-up at maxLevel, the costs are not looked at
        // again in this round.
        const bool row = c.rankUp ? Manage::Utility::GetRankUpCostInfo(*card, costs[0], costs[1])
                                  : Manage::Utility::GetLevelUpCostInfo(*card, costs[0], costs[1]);
        // All three kinds of money are set, so the case does not depend on which of them the row
        // asks for.
        for (MoneyType money : {MoneyType::Gold, MoneyType::Cash, MoneyType::GoldenBall})
            UserInfo::Inst().SetMoneyWithoutSave(money, c.pay == Pay::LackFirst ? 0 : 100000000);
        for (int i = 0; i < 2 && row; ++i) {
            if (Items::Utility::IsUserMoneyByItemTID(costs[i]->itemTID)) continue;
            // Removes every stack of the item first, so nothing left from an earlier case can pay.
            // The stack added below holds exactly the price, which also shows that having just
            // enough is accepted.
            while (ItemManager::Inst().GetItemByTID(costs[i]->itemTID))
                ItemManager::Inst().DelItem(ItemManager::Inst().GetItemByTID(costs[i]->itemTID)->itemUID);
            const bool lack = (c.pay == Pay::LackFirst && i == 0) || (c.pay == Pay::LackSecond && i == 1);
            if (!lack) ItemManager::Inst().AddItem(770000 + i, costs[i]->itemTID, static_cast<int>(costs[i]->itemCount), 0, 0, 0);
        }
        // The rows price money first and an owned item second.
        if (row && c.pay != Pay::All) {
            // LackFirst works through money and LackSecond through items. If the table's rows put
            // them the other way round, those cases would no longer lack what they claim, so the
            // test stops here.
            ASSERT_TRUE(Items::Utility::IsUserMoneyByItemTID(costs[0]->itemTID)) << c.what;
            ASSERT_FALSE(Items::Utility::IsUserMoneyByItemTID(costs[1]->itemTID)) << c.what;
        }
        std::string shown = c.shown;
        // The item's name is known only once the price row is read, so the words "first" and
        // "second" are turned into the full box text at this point.
        if (shown == "first" || shown == "second") {
            ASSERT_TRUE(row) << c.what;
            const std::string name = Items::Utility::GetItemName(costs[shown == "first" ? 0 : 1]->itemTID, 0);
            shown = "Box 2100065(" + name + ")";
        }
        NetworkManager::Inst().ResetSendQ();
        // A request sent by an earlier case is never answered here and would still count as in
        // flight. Its lock is dropped, so this press is decided by the case's own values.
        testing_support::UnlockAllRequests();
        ScreenCalls::Reset();
        if (c.rankUp) rosterPage().playerDetailUI->onClickRankUp(card);
        else rosterPage().playerDetailUI->onClickLevelUp(card);
        const std::vector<NetworkSend> sent = Queued();
        if (c.sent == PROTOCOL_TYPE::PROTOCOL_BEGIN) {
            EXPECT_TRUE(sent.empty()) << c.what;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            EXPECT_EQ(sent[0].packetType, static_cast<uint16_t>(c.sent)) << c.what;
            EXPECT_EQ(Body(sent[0]), Le32(card->cardUID)) << c.what;
        }
        // An empty text stands for no screen call at all, so it must become an empty list and not
        // a list holding one empty string.
        EXPECT_EQ(ScreenCalls::All(), shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{shown})
            << c.what;
    }
}

TEST_F(TeamManageTest, ThePowerPanelFollowsTheTabAndItsTooltipsAddUp) {
    OpenFromQuickMenu();
    struct Case {
        Tab tab;
        bool pitcherShown, batterShown;
    };
    // The release tab shows neither block, while the team's overall grade is expected to stay
    // right on all three tabs.
    for (const Case& c : {Case{Tab::Pitcher, true, false}, Case{Tab::Batter, false, true}, Case{Tab::Trade, false, false}}) {
        page().Apply(c.tab);
        EXPECT_EQ(power().uiPitcherInfo.goMain->ActiveSelf(), c.pitcherShown) << static_cast<int>(c.tab);
        EXPECT_EQ(power().uiBatterInfo.goMain->ActiveSelf(), c.batterShown) << static_cast<int>(c.tab);
        EXPECT_EQ(power().uiTeamInfo.txtGrade->text,
                  Manage::Utility::GetString_PowerGrade(PowerGradeType::All, Manage::Utility::GetTeamPower()));
    }
    page().Apply(Tab::Pitcher);
    EXPECT_EQ(power().uiPitcherInfo.txtPowerValue->text, std::to_string(Manage::Utility::GetPitcherPower()));
    for (bool pitcher : {true, false}) {
        TeamRosterBaseInfoUI::TeamPowerToolTipUI& tip = pitcher ? power().uiPitcherTooltip : power().uiBatterTooltip;
        // One method both opens and closes the tooltip, so the same press is used for the two
        // halves of the check.
        auto press = [&] { pitcher ? power().OnClick_PitcherTeamPowerInfo() : power().OnClick_BatterTeamPowerInfo(); };
        ASSERT_FALSE(tip.IsActive());
        press();
        ASSERT_TRUE(tip.IsActive());
        int sum = 0;
        for (const auto& value : tip.txt_StatValue) {
            std::string digits = value->text;
            // The values are shown with thousands separators, and stoi stops at the first comma:
            // "1,234" would count as 1. The commas are removed from a copy, so the label keeps its
            // text.
            digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
            sum += std::stoi(digits);
        }
        const int total = pitcher ? Manage::Utility::GetPitcherPower() : Manage::Utility::GetBatterPower();
        EXPECT_EQ(tip.txt_TotalValue->text, Manage::Utility::GetNumberString(total));
        EXPECT_EQ(sum, total) << "the five stats add up to the total";
        press();
        EXPECT_FALSE(tip.IsActive()) << "a second press closes it";
    }
}

TEST_F(TeamManageTest, TheSelectionTablesOfTheRosterPage) {
    OpenFromQuickMenu();
    const std::vector<CardPtr> pitchers = Lineup(true);
    ASSERT_GE(pitchers.size(), 3u);
    // The third card differs from both cards already chosen, so a selection that was replaced can
    // be told from one that was left alone.
    const CardPtr a = pitchers[0], b = pitchers[1], c2 = pitchers[2];
    struct Setup {
        State state;
        CardPtr src, dest;
    };
    // The four states a selection can be in, each with the cards that belong to it. The index of a
    // row here is also its index in the four result tables below.
    const Setup before[] = {{State::None, nullptr, nullptr}, {State::Roster_Only, a, nullptr},
                            {State::Inven_Only, nullptr, b}, {State::Both, a, b}};
    // Rows: state before None, Roster_Only, Inven_Only, Both.
    const State lineupChosen[] = {State::Roster_Only, State::Roster_Only, State::Both, State::Both};
    const State otherChosen[] = {State::Inven_Only, State::Both, State::Inven_Only, State::Both};
    // Closing is not symmetric. From Both, closing the lineup side ends in None although the other
    // card is still stored, while closing the other side falls back to Roster_Only.
    const State lineupClosed[] = {State::None, State::None, State::Inven_Only, State::None};
    const State otherClosed[] = {State::None, State::Roster_Only, State::None, State::Roster_Only};
    // Writes the fields directly, without the callbacks, and is called before each of the four
    // actions. Each action thus starts from the same row and not from the result of the one
    // before.
    auto set = [&](const Setup& s) {
        rosterPage().currSelType = s.state;
        rosterPage().selSrcPlayer = s.src;
        rosterPage().selDestPlayer = s.dest;
    };
    for (int i = 0; i < 4; ++i) {
        const Setup& s = before[i];
        set(s);
        Select(c2, true);
        EXPECT_EQ(rosterPage().currSelType, lineupChosen[i]) << i;
        EXPECT_EQ(rosterPage().selSrcPlayer, c2) << i;
        EXPECT_EQ(rosterPage().selDestPlayer, s.dest) << i;
        EXPECT_FALSE(power().uiPitcherInfo.goMain->ActiveSelf()) << i;
        set(s);
        // The card is really a lineup pitcher. It still lands on the other side, which shows that
        // the flag decides and not the card's place.
        Select(c2, false);
        EXPECT_EQ(rosterPage().currSelType, otherChosen[i]) << i;
        EXPECT_EQ(rosterPage().selDestPlayer, c2) << i;
        EXPECT_EQ(rosterPage().selSrcPlayer, s.src) << i;
        set(s);
        rosterPage().playerDetailUI->onCloseDetailPage(true);
        EXPECT_EQ(rosterPage().currSelType, lineupClosed[i]) << i;
        EXPECT_FALSE(rosterPage().selSrcPlayer) << i;
        // The other side's card is kept even where the new state is None.
        EXPECT_EQ(rosterPage().selDestPlayer, s.dest) << i;
        EXPECT_TRUE(power().uiPitcherInfo.goMain->ActiveSelf()) << i;
        set(s);
        rosterPage().playerDetailUI->onCloseDetailPage(false);
        EXPECT_EQ(rosterPage().currSelType, otherClosed[i]) << i;
        EXPECT_FALSE(rosterPage().selDestPlayer) << i;
        EXPECT_EQ(rosterPage().selSrcPlayer, s.src) << i;
    }
    // Nothing to choose on the release tab; a tab change drops the selection.
    page().Apply(Tab::Trade);
    Select(a, true);
    EXPECT_EQ(rosterPage().currSelType, State::None);
    EXPECT_FALSE(rosterPage().selSrcPlayer);
    page().Apply(Tab::Pitcher);
    Select(a, true);
    // The tab is changed through the top bar as a player would do it, to show that this way also
    // reaches the page and clears the selection.
    page().uiManageTop->OnClickBatterTab();
    EXPECT_EQ(page().curTab, Tab::Batter);
    EXPECT_EQ(rosterPage().currSelType, State::None);
    EXPECT_FALSE(rosterPage().selSrcPlayer);
}

TEST_F(TeamManageTest, TheTabBarIgnoresItsCurrentTabAndAutoLineupOnTheReleaseTab) {
    OpenFromQuickMenu();
    TeamRosterManageTopUI& top = *page().uiManageTop.Get();
    // The current tab again: no list apply (the lists keep a tab they were not given).
    rosterPage().playerListUI->curTab = Tab::Trade;
    // Trade serves as a marker in the list while the page is on the pitcher tab. Had the press
    // applied the tab again, the list would now hold Pitcher.
    top.btn_PitcherTab->onClick.Invoke();
    EXPECT_EQ(rosterPage().playerListUI->curTab, Tab::Trade);
    struct Case {
        void (TeamRosterManageTopUI::*press)();
        Tab tab;
        bool opens;
        int lineupType;
    };
    // The order matters: the page opens on the pitcher tab and a press on the current tab is
    // ignored, so each row has to name a different tab from the one before.
    const Case cases[] = {
        {&TeamRosterManageTopUI::OnClickBatterTab, Tab::Batter, true, AutoLineupBoxUI::kBatters},
        {&TeamRosterManageTopUI::OnClickTradeTab, Tab::Trade, false, 0},
        {&TeamRosterManageTopUI::OnClickPitcherTab, Tab::Pitcher, true, AutoLineupBoxUI::kPitchers},
    };
    for (const Case& c : cases) {
        (top.*c.press)();
        EXPECT_EQ(page().curTab, c.tab);
        EXPECT_EQ(top.curTab, c.tab);
        // The marks are stored in the order of the tab values, so exactly the mark whose index
        // equals the tab may be lit.
        for (size_t i = 0; i < top.go_ActiveBtnLst.size(); ++i)
            EXPECT_EQ(top.go_ActiveBtnLst[i]->ActiveSelf(), static_cast<int>(i) == static_cast<int>(c.tab));
        // A box left open by the case before would make the release tab look as if it had opened
        // one.
        AutoLineupBoxUI::Close();
        top.btn_AutoLineup->onClick.Invoke();
        EXPECT_EQ(AutoLineupBoxUI::IsActive(), c.opens) << static_cast<int>(c.tab);
        if (c.opens) {
            engine::Ref<AutoLineupBoxUI> box = MainUI::GetUI<AutoLineupBoxUI>(UI::AutoLineupBoxUI);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->lineupType, c.lineupType);
        }
    }
}

// What a finger reaches: every shown button of the lineup page (the tab bar, the power panel and
// its batting order, the list's controls) is the topmost target at its own centre on either tab.
TEST_F(TeamManageTest, EveryButtonOfTheLineupPageTakesATapAtItsCentre) {
    OpenFromQuickMenu();
    for (const Tab tab : {Tab::Batter, Tab::Pitcher}) {
        page().Apply(tab);
        engine::Engine::RunFrames(2);
        int checked = 0;
        for (const engine::Ref<engine::Button>& button : page().gameObject()->GetComponentsInChildren<engine::Button>()) {
            engine::Ref<engine::Object> at = button->gameObject();
            engine::Rect rect;
            // Hidden buttons and those without a screen rectangle cannot be tapped, so they are
            // passed over and not counted.
            if (!at->ActiveInHierarchy() || !engine::RectUtil::ScreenRect(at, rect)) continue;
            ++checked;
            const engine::RaycastResult hit = engine::UiRaycaster::Raycast(rect.Center());
            bool reached = false;
            // The topmost hit may be a picture or label inside the button, so the walk goes up
            // through the parents until it meets the button. If nothing is hit, the loop does not
            // run and the button counts as covered.
            for (engine::Ref<engine::Object> o = hit.gameObject; o && !reached; o = o->Parent()) reached = o == at;
            EXPECT_TRUE(reached) << at->Path() << " is under " << (hit.gameObject ? hit.gameObject->Path() : "nothing")
                                 << " on tab " << static_cast<int>(tab);
        }
        // Keeps the test from passing when hardly any button was found, because the loop itself
        // would then have nothing to fail on.
        EXPECT_GE(checked, 6) << static_cast<int>(tab);
    }
    // The loop ended on the pitcher tab, so this is also a tap on the batting order button from
    // there.
    ASSERT_TRUE(engine::UiProbe::Tap("TeamRosterBaseInfoUI/btn_BattingOrder"));
    EXPECT_TRUE(TeamBattingOrderBoxUI::IsActive());
}

TEST_F(TeamManageTest, ABattingOrderAnswerRedrawsTheRunningPage) {
    OpenFromQuickMenu();
    page().Apply(Tab::Batter);
    const std::vector<CardPtr> batters = Lineup(false);
    // Choosing a card hides the batter block. Seeing it again after the answer is therefore proof
    // that the page was applied anew.
    Select(batters[0], true);
    ASSERT_FALSE(power().uiBatterInfo.goMain->ActiveSelf());
    std::vector<CardPtr> order;
    // Batting places run from 0 to 8, so this keeps the nine who bat. Their places are sent as
    // they stand, which is enough because the test is about the redraw.
    for (const CardPtr& card : batters)
        if (card->batterIndex <= 8) order.push_back(card);
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(&order);
    ASSERT_FALSE(TeamBattingOrderResultBoxUI::IsActive());
    ASSERT_TRUE(Answer(PROTOCOL_TYPE::A_TEAMCARD_LINEUP_BATTER_ORDER));
    EXPECT_TRUE(TeamBattingOrderResultBoxUI::IsActive());
    EXPECT_TRUE(power().uiBatterInfo.goMain->ActiveSelf()) << "the page applied its tab again";
    EXPECT_EQ(page().uiManageTop->curTab, Tab::Batter);
    EXPECT_EQ(ClientCards(), ServerCards());
}

TEST_F(TeamManageTest, TheBackKeyByTheScenesOnTheStack) {
    struct Case {
        const char* what;
        bool fromMenu, throughProfile;
        bool handled;
        const char* sceneAfter;
    };
    // The rows run in one application, one after another, and the first two end in the main menu.
    // When the way led through the profile, OnBack returns false and team management stays the
    // active scene.
    const Case cases[] = {
        {"loaded first", false, false, true, "MainMenuScene"},
        {"from the main menu", true, false, true, "MainMenuScene"},
        {"from the profile opened from the main menu", true, true, false, "TeamManageScene"},
    };
    for (const Case& c : cases) {
        if (c.fromMenu) {
            AppScene::Instance()->Load(SceneType::MainMenuScene, true);
            ASSERT_TRUE(engine::Engine::RunUntil([] { return ActiveScene() == "MainMenuScene"; }, 120)) << c.what;
        }
        if (c.throughProfile) {
            AppScene::Instance()->Load(SceneType::UserInfoScene, true);
            ASSERT_TRUE(engine::Engine::RunUntil([] { return ActiveScene() == "UserInfoScene"; }, 120)) << c.what;
        }
        AppScene::Instance()->Load(SceneType::TeamManageScene, true);
        ASSERT_TRUE(engine::Engine::RunUntil([] { return static_cast<bool>(TeamManageScene::RunningLineupPage()); }, 120))
            << c.what;
        engine::Engine::RunFrames(2);
        engine::Ref<TeamManageScene> scene = engine::Ref<TeamManageScene>::Cast(AppScene::scene());
        ASSERT_TRUE(scene) << c.what;
        EXPECT_EQ(scene->OnBack(), c.handled) << c.what;
        // Where no scene change is expected this condition holds at once, so the two frames after
        // it give an unwanted move time to show. The result is left to the name check below, which
        // reports the scene actually reached.
        engine::Engine::RunUntil([&] { return ActiveScene() == c.sceneAfter; }, 120);
        engine::Engine::RunFrames(2);
        EXPECT_EQ(ActiveScene(), c.sceneAfter) << c.what;
    }
}

TEST_F(TeamManageTest, MovesShowTheirPageAndLeavingGivesTheHandlerBack) {
    OpenFromQuickMenu();
    engine::Ref<TeamManageScene> scene = engine::Ref<TeamManageScene>::Cast(AppScene::scene());
    ASSERT_TRUE(scene && scene->sceneUI);
    TeamManageSceneUI& ui = *scene->sceneUI.Get();
    // The lobby before its page exists: the lineup page hides, no page shows.
    EXPECT_TRUE(scene->OnMove(static_cast<int>(TeamManageSubSceneType::Lobby), 0));
    // The current page is recorded as the lobby even though no lobby page has been made yet.
    EXPECT_EQ(ui.currUI, TeamManageSceneUI::UIType::Lobby);
    EXPECT_FALSE(ui.teamManageLineupUI->isActive());
    EXPECT_FALSE(ui.teamManageLobbyUI);
    // Another value is recorded and changes nothing.
    EXPECT_TRUE(scene->OnMove(7, 0));
    // The value 7 is stored as the sub-scene, while the page shown stays the one chosen by the
    // move before.
    EXPECT_EQ(AppScene::Instance()->subSceneType(), 7);
    EXPECT_EQ(ui.currUI, TeamManageSceneUI::UIType::Lobby);
    EXPECT_FALSE(ui.teamManageLineupUI->isActive());
    // The lobby page once made; its button goes to the lineup when a listener is set.
    ASSERT_TRUE(ui.ActiveTeamManageLobbyUI());
    EXPECT_TRUE(scene->OnMove(static_cast<int>(TeamManageSubSceneType::Lobby), 0));
    EXPECT_TRUE(ui.teamManageLobbyUI->isActive());
    // The test supplies the listener itself and passes the choice on to the scene's page switch.
    // It holds the scene UI by reference, so the button has to be pressed before the scene is
    // left.
    ui.teamManageLobbyUI->onClickSelect = [&ui](TeamManageSubSceneType type) { ui.OnClickSubSceneUI(static_cast<int>(type)); };
    ui.teamManageLobbyUI->btn_Lineup->onClick.Invoke();
    EXPECT_EQ(ui.currUI, TeamManageSceneUI::UIType::Lineup);
    EXPECT_TRUE(ui.teamManageLineupUI->isActive());
    EXPECT_FALSE(ui.teamManageLobbyUI->isActive());
    EXPECT_EQ(page().curTab, Tab::Pitcher);

    // Leaving: a team card answer goes to the global handler afterwards.
    AppScene::Instance()->Load(SceneType::ShopScene, true);
    ASSERT_TRUE(engine::Engine::RunUntil([] { return ActiveScene() == "ShopScene"; }, 120));
    engine::Log::Clear();
    // The body is a single nonzero result code. What matters is which handler takes the answer,
    // and that is read from the tag each one writes in the log.
    Receive(PROTOCOL_TYPE::A_TEAMCARD_LOCK, {5});
    EXPECT_EQ(Lines("[ TeamManage ]"), 0);
    EXPECT_GE(Lines("[ Global ]"), 1);
}

TEST(TeamManageUtilityTest, SlotAndPositionNamesByTheirTables) {
    using TeamManage::App::Utility;
    // Slots 0 and 4 are the two ends of the starters' range, and each slot from 5 to 10 has a name
    // of its own. The values just outside, -1 and 11, both give the dashes.
    const std::pair<int, const char*> pitchers[] = {{-1, "--"}, {0, "선발"}, {4, "선발"}, {5, "필승조"}, {6, "승리조"},
                                                    {7, "추격조"}, {8, "패전조"}, {9, "셋업"}, {10, "마무리"}, {11, "--"}};
    for (const auto& [slot, text] : pitchers) EXPECT_EQ(Utility::GetLineupItemPitcherName(slot), text) << slot;
    const std::pair<PlayerPosition, const char*> batters[] = {
        {PlayerPosition::DH, "DH"}, {PlayerPosition::C, "C"},   {PlayerPosition::FB, "1B"}, {PlayerPosition::SB, "2B"},
        {PlayerPosition::TB, "3B"}, {PlayerPosition::SS, "SS"}, {PlayerPosition::LF, "LF"}, {PlayerPosition::CF, "CF"},
        {PlayerPosition::RF, "RF"}};
    for (const auto& [pos, text] : batters) EXPECT_EQ(Utility::GetLineupItemBatterName(pos), text);
    // A pitcher's position has no batter label and falls back to a text from the string table.
    EXPECT_EQ(Utility::GetLineupItemBatterName(PlayerPosition::P), Manage::Utility::GetString(900061));
    // A position outside the field gets the ordinary name and shortstop the English one, so the
    // two lines cover both branches.
    EXPECT_EQ(Utility::GetLineupItemBatterPositionName(PlayerPosition::Max),
              Manage::Utility::GetPositionName(PlayerPosition::Max));
    EXPECT_EQ(Utility::GetLineupItemBatterPositionName(PlayerPosition::SS),
              Manage::Utility::GetPositionNameENG(PlayerPosition::SS));

    // The selected player is state shared by the whole program. This expects that nothing before
    // it left a card behind, and the clear at the end keeps the same promise to later tests. With
    // no card chosen the uid reads as 0.
    EXPECT_FALSE(Utility::isSelPlayer());
    EXPECT_EQ(Utility::selectUID(), 0);
    // The first argument is the card's uid, which is why 42 comes back from selectUID below.
    auto card = std::make_shared<PlayerBase>(42, 0);
    Utility::selPlayer(card);
    EXPECT_TRUE(Utility::isSelPlayer());
    EXPECT_TRUE(Utility::IsChangeOtherScene());
    EXPECT_EQ(Utility::selectUID(), 42);
    Utility::ClearSelPlayer();
    EXPECT_FALSE(Utility::isSelPlayer());
}

} // namespace
