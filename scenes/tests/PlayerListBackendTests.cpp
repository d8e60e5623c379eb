// The release panel and the inventory extension against the local backend over loopback: each
// answer goes through the team screen's dispatcher, and the model it leaves equals the one a fresh
// sign-in loads from the server (wallet, items, cards). A release of more cards than one request
// carries goes in turns until every card is gone; an answer with an item the client does not know
// is refused and the roster stays.
#include "app/AppData.h"
#include "app/GameScenes.h"
#include "model/ItemManager.h"
#include "model/ItemsUtility.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"
#include "tables/ItemUnit.h"
#include "tables/PlayerTBL.h"
#include "scenes/TeamManage/PlayerSelectListUI.h"
#include "scenes/TeamManage/PlayerTradeUI.h"
#include "scenes/protocol/TeamManageSceneProtocol.h"
#include "common/ScreenCalls.h"
#include "server/backend/Db.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/boxes/MessageCostBoxUI.h"
#include "ui/templates/TemplateParts.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;

// Every account of these tests founds its team with this one club id, so the sign-ins differ only
// in device, cards and money.
constexpr uint8_t kClub = 1;

// A test calls ClubUser first, opens a panel under host, clicks on it and then calls Dispatch once
// for each answer it expects. ServerModel comes last, because it throws away the model the panel
// was working on.
class PlayerListBackendTest : public menu_test::AppBackendFixture {
protected:
    void SetUp() override {
        AppBackendFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so without this check
        // the code below would go on with a half-made fixture.
        if (HasFatalFailure()) return;
        ScreenCalls::Reset();
    }
    void TearDown() override {
        // The panel is cleared before the host it hangs under is destroyed, and both go before the
        // base fixture takes its own part down. The null checks cover tests that open no trade
        // panel or stop before the host is made.
        if (trade) trade->Clear();
        if (host) engine::Object::DestroyImmediate(host);
        AppBackendFixture::TearDown();
    }
    // A signed-in account with a club, `cards` inventory cards (every other one locked when asked),
    // items and a wallet.
    BackendUser& ClubUser(const std::string& device, int cards, bool lockOdd, int64_t cash = 5000) {
        // The account is signed in twice. The first session creates the account and its club, the
        // rows are then written straight into the database, and the second sign-in loads them the
        // way a player would. The checks are EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        BackendUser& first = NewUser(device);
        EXPECT_TRUE(SignIn(first));
        const int32_t account = UserInfo::Inst().accountID();
        EXPECT_TRUE(Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(kClub, 1).isOK());
        Flush(first);
        auto created = Await(first.game, PROTOCOL_TYPE::A_TEAMGROUP_CREATE);
        EXPECT_TRUE(created);
        if (created) {
            Net::PacketRead reader = Reader(*created);
            EXPECT_TRUE(Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE(reader).isOK());
        }
        Server::Db& db = backend->db();
        std::vector<int> tids;
        // Takes the first cards in table order. A table with fewer rows gives fewer cards without
        // an error here, which is why the tests check invenCount before they go on.
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
            if (static_cast<int>(tids.size()) >= cards) break;
            tids.push_back(tid);
        }
        // Slot -1 puts the card in the inventory. With lockOdd the cards at index 1, 3 and so on
        // are locked: of 5 cards, 2 are locked and 3 are free.
        for (size_t i = 0; i < tids.size(); ++i)
            db.Run("INSERT INTO cards(account, tid, slot, position, lock) VALUES(?1, ?2, -1, 13, ?3)", account, tids[i],
                   lockOdd && i % 2 == 1 ? 1 : 0);
        db.Run("INSERT INTO items(account, tid, count) VALUES(?1, 101, 10)", account);
        db.Run("UPDATE wallets SET gold = 200000, cash = ?2 WHERE account = ?1", account, cash);
        // 300 leaves room for the 290 cards of the largest test, and it is the size the extension
        // test expects right after signing in.
        db.Run("UPDATE accounts SET inven_max = 300 WHERE id = ?1", account);
        // The first session and its model go before the second sign-in, so whatever the model
        // holds afterwards was loaded from the database and not left over.
        first.game.Close();
        ResetModel();
        testing_support::UnlockAllRequests();
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        host = engine::Object::CreateUI("ListHost");
        host->transform()->SetParent(MainUI::GetCanvas()->gameObject()->transform(), false);
        ui_templates::StretchRect(host);
        return user;
    }
    // Sends what the writers queued, waits for the answer and hands it to the team screen's
    // dispatcher (the global one for what that one does not read).
    bool Dispatch(BackendUser& user, PROTOCOL_TYPE answer) {
        // The request has to be flushed before the wait, since the clicks only queue it. When no
        // answer comes the result is false, so callers wrap the call in ASSERT_TRUE.
        Flush(user);
        auto message = Await(user.game, answer);
        if (!message) return false;
        Net::PacketRead reader = Reader(*message);
        protocol.OnRecvMessage(message->id, reader);
        // One frame runs so that interface work put off until the next frame is done before the
        // caller checks it.
        engine::Engine::RunFrames(1);
        return true;
    }
    engine::Ref<PlayerTradeUI> OpenTrade() {
        // Init has to come before Apply, which fills the panel from the current roster. The panel
        // is kept in the member so that TearDown can clear it.
        trade = PlayerTradeUI::BuildTemplate(host);
        trade->Init();
        trade->Apply();
        return trade;
    }
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Sorting makes the comparison independent of the order in which the model lists its
        // lines. Repeated lines stay, so a card or item listed twice still shows up as a
        // difference.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // The model a fresh sign-in of the device loads.
    std::vector<std::string> ServerModel(const std::string& device) {
        // The reset wipes the client's model, so a caller must take its own ClientModel() before
        // calling this.
        ResetModel();
        BackendUser& again = NewUser(device);
        EXPECT_TRUE(SignIn(again));
        return Lines(ClientModel());
    }
    static engine::Ref<MessageBoxUI> Box() {
        // A box that exists but is hidden counts as none, so ASSERT_TRUE(Box()) means that a
        // question is on the screen now.
        return MessageBoxUI::main && MessageBoxUI::main->isActive() ? MessageBoxUI::main : engine::Ref<MessageBoxUI>();
    }
    // The recorded calls that start with the text.
    static std::vector<std::string> Calls(const std::string& start) {
        std::vector<std::string> found;
        // rfind with position 0 matches at the start of the call and nowhere else. The opening
        // bracket in "Toast 2100088(" ends the number, so a longer id with the same first digits
        // does not match.
        for (const std::string& call : ScreenCalls::All())
            if (call.rfind(start, 0) == 0) found.push_back(call);
        return found;
    }
    static int64_t ItemCount(int tid) {
        // An item the player does not hold counts as 0, so the before and after sums also work for
        // the first reward of its kind.
        auto item = ItemManager::Inst().GetItemByTID(tid);
        return item ? item->itemCount() : 0;
    }

    TeamManageSceneProtocol protocol;
    engine::Ref<engine::Object> host;
    engine::Ref<PlayerTradeUI> trade;
};

// Five cards with indexes 1 and 3 locked: index 0 is released, index 1 is unlocked and released,
// then "all" takes 2 and 4. That leaves one card, the locked index 3.
TEST_F(PlayerListBackendTest, OneLockedFirstThenAllReleaseAsTheServerDecides) {
    BackendUser& user = ClubUser("release-device", 5, true);
    ASSERT_EQ(roster().invenCount(), 5);
    OpenTrade();
    // These hold the cards themselves, so their uid and lock state can still be read after the
    // roster has dropped them.
    const auto free = roster().GetInvenPlayers()[0];
    const auto locked = roster().GetInvenPlayers()[1];
    ASSERT_FALSE(free->isLock);
    ASSERT_TRUE(locked->isLock);

    // One card: its reward arrives, the toast names the items, the panel refills.
    const ItemUnit reward = Manage::Utility::GetTradeXP(*free);
    // The count is read before the click, since the check below is on the difference the answer
    // makes.
    const int64_t before = ItemCount(reward.itemTID);
    trade->OnClick_Trade(free);
    ASSERT_TRUE(Dispatch(user, PROTOCOL_TYPE::A_TEAMCARD_TRADE));
    EXPECT_FALSE(roster().FindCard(free->cardUID));
    EXPECT_EQ(ItemCount(reward.itemTID), before + reward.itemCount);
    const std::vector<std::string> toasts = Calls("Toast 2100088(");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find(engine::Format("{0} {1}", reward.itemCount, Items::Utility::GetItemName(reward.itemTID, 0))),
              std::string::npos)
        << toasts[0];
    EXPECT_EQ(trade->invenlst.size(), 4u);

    // The locked card: the unlock first, the totals grow, then its release.
    const std::string totals = trade->item_SumXP[0].txt_itemValue->text.value() +
                               trade->item_SumXP[1].txt_itemValue->text.value() +
                               trade->item_SumXP[2].txt_itemValue->text.value();
    // A click on a locked card opens a question instead of sending a release. OK sends the unlock
    // alone, so the release takes a second click once the answer has cleared isLock.
    trade->OnClick_Trade(locked);
    ASSERT_TRUE(Box());
    Box()->OnOk();
    ASSERT_TRUE(Dispatch(user, PROTOCOL_TYPE::A_TEAMCARD_LOCK));
    EXPECT_FALSE(locked->isLock);
    EXPECT_EQ(trade->lockPlayerUID, 0);
    EXPECT_NE(trade->item_SumXP[0].txt_itemValue->text.value() + trade->item_SumXP[1].txt_itemValue->text.value() +
                  trade->item_SumXP[2].txt_itemValue->text.value(),
              totals);
    trade->OnClick_Trade(locked);
    ASSERT_TRUE(Dispatch(user, PROTOCOL_TYPE::A_TEAMCARD_TRADE));
    EXPECT_FALSE(roster().FindCard(locked->cardUID));

    // All: asked, then every unlocked card goes; the locked ones stay.
    trade->OnClick_TradeAll();
    ASSERT_TRUE(Box());
    Box()->OnOk();
    ASSERT_TRUE(Dispatch(user, PROTOCOL_TYPE::A_TEAMCARD_TRADE));
    for (const auto& card : roster().GetInvenPlayers()) EXPECT_TRUE(card->isLock);
    EXPECT_EQ(roster().invenCount(), 1);
    EXPECT_EQ(roster().lineupCount(), 25);
    // Taken before ServerModel resets the client, so that the state left by the answers is
    // compared with what the server stored.
    const std::vector<std::string> model = Lines(ClientModel());
    EXPECT_EQ(ServerModel("release-device"), model);
}

TEST_F(PlayerListBackendTest, ReleasingAllOfMoreCardsThanOneRequestCarriesGoesInTurns) {
    BackendUser& user = ClubUser("release-many", 290, false);
    ASSERT_EQ(roster().invenCount(), 290);
    OpenTrade();
    trade->OnClick_TradeAll();
    ASSERT_TRUE(Box());
    Box()->OnOk();
    // sentTradeUIDs holds the turn that waits for its answer, while pendingTradeUIDs holds what is
    // still to be sent.
    EXPECT_EQ(trade->sentTradeUIDs.size(), PlayerTradeUI::kTradeBatch);
    ASSERT_TRUE(Dispatch(user, PROTOCOL_TYPE::A_TEAMCARD_TRADE));
    EXPECT_EQ(roster().invenCount(), 290 - static_cast<int>(PlayerTradeUI::kTradeBatch));
    // The first answer sent the rest.
    EXPECT_EQ(trade->sentTradeUIDs.size(), 290 - PlayerTradeUI::kTradeBatch);
    // The second request was queued while the first answer was handled, so this call needs no
    // click before it: its Flush sends that request.
    ASSERT_TRUE(Dispatch(user, PROTOCOL_TYPE::A_TEAMCARD_TRADE));
    EXPECT_EQ(roster().invenCount(), 0);
    EXPECT_TRUE(trade->sentTradeUIDs.empty());
    EXPECT_TRUE(trade->pendingTradeUIDs.empty());
    // Each answer shows its own toast, so two turns give two.
    EXPECT_EQ(Calls("Toast 2100088(").size(), 2u);
    EXPECT_TRUE(trade->go_TradeEmptyDesc->ActiveSelf());
    const std::vector<std::string> model = Lines(ClientModel());
    EXPECT_EQ(ServerModel("release-many"), model);
}

TEST_F(PlayerListBackendTest, TheExtensionAnswersPayGrowOrRefuse) {
    BackendUser& user = ClubUser("extend-device", 3, false, 5000);
    const int32_t account = UserInfo::Inst().accountID();
    engine::Ref<PlayerSelectListUI> list = PlayerSelectListUI::BuildTemplate(host);
    list->Init();
    list->Apply(LineupUI::MainTab::Batter);
    const int size = UserInfo::Inst().maxPlayerInvenCount;
    ASSERT_EQ(size, 300);
    // The server's own checks answer 1 (largest size) and 2 (too little money).
    struct Case {
        const char* name;
        int invenMax;
        int64_t cash;
        int code;
        std::string toast;
    };
    // The size and cash of each row are given to both the server and the client. Size 300 with
    // 5000 cash can fail only on the size, and size 200 with no cash only on the money.
    const Case cases[] = {
        {"grows", 200, 5000, 0, ""},
        {"at the largest size", 300, 5000, 1, "Toast 2100081"},
        {"too little money", 200, 0, 2, "Toast 2100082"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend->db().Run("UPDATE accounts SET inven_max = ?2 WHERE id = ?1", account, c.invenMax);
        backend->db().Run("UPDATE wallets SET cash = ?2 WHERE account = ?1", account, c.cash);
        UserInfo::Inst().SetPlayerInvenMaxCount(c.invenMax);
        UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Cash, c.cash);
        ScreenCalls::Reset();
        // The request is sent directly and not through the panel's button, whose own checks would
        // stop the two refused cases before they reached the server.
        ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND().isOK());
        ASSERT_TRUE(Dispatch(user, PROTOCOL_TYPE::A_TEAMCARD_INVENTORY_EXTEND));
        if (c.code == 0) {
            EXPECT_GT(UserInfo::Inst().maxPlayerInvenCount, c.invenMax);
            EXPECT_LT(UserInfo::Inst().cash(), c.cash);
            // The test does not call Apply again, so the new size in the label shows that the
            // answer itself refreshed the open list.
            EXPECT_EQ(list->txtInvenMaxCount->text, "/ " + std::to_string(UserInfo::Inst().maxPlayerInvenCount));
            EXPECT_EQ(UserInfo::Inst().maxPlayerInvenCount, backend->db().Scalar(-1, "SELECT inven_max FROM accounts WHERE id = ?1", account));
            EXPECT_EQ(UserInfo::Inst().cash(), backend->db().Scalar(-1, "SELECT cash FROM wallets WHERE account = ?1", account));
        } else {
            EXPECT_EQ(ScreenCalls::Count(c.toast), 1);
            // A refusal must leave both values as they were set for this case.
            EXPECT_EQ(UserInfo::Inst().maxPlayerInvenCount, c.invenMax);
            EXPECT_EQ(UserInfo::Inst().cash(), c.cash);
        }
    }
    // This list is a local and not a member, so TearDown does not know it and it is cleared here.
    list->Clear();
}

TEST_F(PlayerListBackendTest, AReleaseAnswerWithAnUnknownItemIsRefusedAndTheRosterStays) {
    BackendUser& user = ClubUser("unknown-item", 3, false);
    OpenTrade();
    // Compared as raw text without sorting, because the same model is written out twice and
    // nothing may have moved.
    const std::string model = ClientModel();
    const int32_t uid = roster().GetInvenPlayers()[0]->cardUID;
    // Result 0, one item of an unknown table id, one released card.
    Net::PacketWriter w;
    // The width of each field follows the type of the argument, so the counts must be uint8_t and
    // the item fields and the uid int32_t for the reader to stay in step.
    w.Serialize(uint8_t{0});
    w.Serialize(uint8_t{1});
    for (int32_t v : {7001, 999999, 5, 0}) w.Serialize(v);
    w.Serialize(uint8_t{1});
    w.Serialize(uid);
    testing_support::RelayClient::Message message;
    message.id = static_cast<uint16_t>(PROTOCOL_TYPE::A_TEAMCARD_TRADE);
    message.body = w.TakeBody();
    // Emptied so that a line with 999999 can come only from the dispatch below.
    engine::Log::Clear();
    Net::PacketRead reader = Reader(message);
    protocol.OnRecvMessage(message.id, reader);
    // The released uid is a real card of this roster, yet it stays: an unknown item refuses the
    // whole answer, not just its item part.
    EXPECT_EQ(ClientModel(), model);
    EXPECT_TRUE(roster().FindCard(uid));
    bool logged = false;
    for (const std::string& line : engine::Log::Lines(true)) logged |= line.find("999999") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(Calls("Toast 2100088(").empty());
    (void)user;
}

} // namespace
