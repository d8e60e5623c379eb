// The purchase box against the local backend over loopback: a buy button's request goes out, the
// server decides, the answer runs through the global handler. A purchase ends with the box
// closed, the opening effect open and the client's wallet, cards and items as the server stored
// them; a refusal shows its text and changes nothing; a purchase failing midway leaves, after the
// sign-in that follows, the account the server stored: the purchase booked once or not at all.
#include "app/AppData.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/NetworkRecords.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/ShopManager.h"
#include "scenes/protocol/DataGlobalProtocol.h"
#include "scenes/shop/ShopOpenEffectBoxUI.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "server/backend/Db.h"
#include "server/game/RewardRules.h"
#include "server/game/ShopCatalogue.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/ToastPopupUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;

// The card draft of the goods list: one card for 5000 gold (slot 0).
constexpr int32_t kDraftGoods = 201;
// Mirrors the price the server takes for goods 201. The tests subtract this constant rather than a
// price read from the store, so it has to change together with the server's goods list.
constexpr int64_t kDraftPrice = 5000;
// A card draft for 100 cash.
constexpr int32_t kCashDraftGoods = 202;

// Client state sits in singletons, so the helpers depend on order. Buyer or Again signs in and
// fills the goods store, OpenBox needs that store, a button press queues the request, AwaitBuy
// sends it and returns the raw answer, and Deliver runs the answer through the handler. Keeping
// the last two apart lets a test cut, repeat or drop an answer.
class ShopBoxBackendTest : public menu_test::AppBackendFixture {
protected:
    void SetUp() override {
        AppBackendFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check the setup would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        menu_test::RegisterMenuScenes({});
        // Deliver hands answers to NetworkManager, which reaches GlobalProtocol through this
        // callback.
        NetworkManager::Inst().RegistRecvCallback(&GlobalProtocol::OnRecvMessage);
    }

    // A signed-in account with this much gold and cash, the goods list in the store.
    BackendUser& Buyer(const std::string& device, int64_t gold = 100000, int64_t cash = 0) {
        // Signs in twice. The first sign-in gives the account an id to address its wallet row by.
        // The second, in Again, makes the client load the amounts written in between.
        BackendUser& first = NewUser(device);
        EXPECT_TRUE(SignIn(first));
        // Written straight to the database, so the client model still holds the old amounts until
        // Again signs in.
        EXPECT_TRUE(backend->db().Run("UPDATE wallets SET gold = ?2, cash = ?3 WHERE account = ?1",
                                      UserInfo::Inst().accountID(), gold, cash));
        first.game.Close();
        return Again(device);
    }
    // The program's restart at the login scene: a fresh store and model, signed in again.
    BackendUser& Again(const std::string& device) {
        // The links of all earlier users are closed first, so the new sign-in is the one session
        // left open.
        for (auto& user : users) user->game.Close();
        // Store and model are emptied before the sign-in that fills them. What a test reads
        // afterwards therefore came from the server and is not left over from the earlier session.
        ShopManager::Inst().Initialize();
        Unlock();
        ResetModel();
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        // The goods store was emptied above, and OpenBox looks its goods up there, so the list is
        // fetched again as part of the restart.
        Net::GProtocol::OnSend_R_SHOP_LIST();
        Flush(user);
        auto list = Await(user.game, PROTOCOL_TYPE::A_SHOP_LIST);
        EXPECT_TRUE(list);
        if (list) {
            Net::PacketRead reader = Reader(*list);
            EXPECT_TRUE(Net::GProtocol::OnRecv_A_SHOP_LIST(reader).isOK());
        }
        return user;
    }
    // Sends what the writers queued and waits for the purchase's answer.
    std::optional<std::vector<uint8_t>> AwaitBuy(BackendUser& user) {
        // A press on a buy button leaves its packet in the queue, so waiting without this flush
        // would be waiting for an answer to a request not yet sent. The body is returned
        // undelivered, or nullopt if no answer comes.
        Flush(user);
        auto answer = Await(user.game, PROTOCOL_TYPE::A_SHOP_BUY);
        if (!answer) return std::nullopt;
        return answer->body;
    }
    // A body handed to the game link's handler as the link hands it on.
    static void Deliver(const std::vector<uint8_t>& body) {
        // Each call builds a new reader that starts at the first byte, so the same body can be
        // delivered twice. The server type is not part of the body and is set by hand.
        Net::PacketRead reader(static_cast<uint16_t>(PROTOCOL_TYPE::A_SHOP_BUY), body);
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        NetworkManager::Inst().OnRecvMessage(static_cast<uint16_t>(PROTOCOL_TYPE::A_SHOP_BUY), SERVER_TYPE::GSERVER,
                                             reader);
    }
    static engine::Ref<ShopPurchaseBoxUI> OpenBox(int32_t shopUID) {
        std::shared_ptr<GoodsData> goods = ShopManager::Inst().GetGoodsData(shopUID);
        EXPECT_TRUE(goods) << shopUID;
        return ShopPurchaseBoxUI::Open(goods);
    }
    // Counts what is in the queue at this moment, not what was sent over the whole test. Callers
    // reset the queue first where earlier packets could add to the count.
    static int Sent(PROTOCOL_TYPE id) {
        int count = 0;
        for (const auto& packet : NetworkManager::Inst().SendQ()) count += packet.packetType == static_cast<uint16_t>(id) ? 1 : 0;
        return count;
    }
    // Finds the account through the client model, so it needs a signed-in user. After Again on the
    // same device it counts the same account's rows.
    int64_t Purchases() {
        return backend->db().Scalar(0, "SELECT count(*) FROM purchases WHERE account = ?1", UserInfo::Inst().accountID());
    }
    static int64_t Gold() { return UserInfo::Inst().gameMoney(); }
    // A missing roster counts as zero cards, the same as an empty one.
    static int Cards() { return UserTeamManager::Inst().roster ? UserTeamManager::Inst().roster->invenCount() : 0; }
    static std::string Toast() {
        // A hidden toast reads as empty, so comparing with a text checks both the wording and that
        // the toast is showing.
        return ToastPopupUI::main && ToastPopupUI::main->isActive() ? ToastPopupUI::main->txtMessage->text.value()
                                                                     : std::string();
    }
    // Counts log lines, not occurrences: a line holding the fragment twice adds one. Lines from
    // earlier steps count too unless the log is cleared first.
    static int Lines(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : engine::Log::Lines()) count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    static std::string Box() {
        return MessageBoxUI::main && MessageBoxUI::main->isActive() ? MessageBoxUI::main->txtMessage->text.value()
                                                                     : std::string();
    }
};

TEST_F(ShopBoxBackendTest, ABuyFromTheBoxIsStoredOnceAndTheClientEndsAsTheServerStored) {
    BackendUser& user = Buyer("box-buy-device");
    // Gold and cards are read before the purchase, so the checks below compare differences and do
    // not depend on what a new account starts with.
    const int64_t gold = Gold();
    const int cards = Cards();
    engine::Ref<ShopPurchaseBoxUI> box = OpenBox(kDraftGoods);
    ASSERT_TRUE(box);
    box->OnClick_ShopBuy(0);
    auto answer = AwaitBuy(user);
    ASSERT_TRUE(answer);
    Deliver(*answer);

    EXPECT_FALSE(ShopPurchaseBoxUI::IsActive());
    ASSERT_TRUE(ShopOpenEffectBoxUI::IsActive());
    engine::Ref<ShopOpenEffectBoxUI> effect = MainUI::GetUI<ShopOpenEffectBoxUI>(UI::ShopOpenEffectBoxUI);
    EXPECT_EQ(effect->totalItemCount, 1);
    EXPECT_EQ(effect->currState, ShopOpenEffectBoxUI::OpenEffectStateType::OpenShopItem) << "a draw opens on its box";
    EXPECT_EQ(Gold(), gold - kDraftPrice);
    EXPECT_EQ(Cards(), cards + 1);
    EXPECT_EQ(Purchases(), 1);
    // The fragment is compared letter by letter and zero matches are expected, so it must stay
    // identical to the logged text for this check to mean anything.
    EXPECT_EQ(Lines("Money Type erorr"), 0) << "the price check reads only the wallets there are";
    // A purchase of the shop brings no game-info sync.
    EXPECT_EQ(Sent(PROTOCOL_TYPE::R_GAME_INFO_SYNC), 0);
    // This model was built by applying the purchase answer to the old state. The one after Again
    // is loaded whole from the server. Equal texts show that both ways lead to the same account.
    const std::string built = ClientModel();
    Again("box-buy-device");
    EXPECT_EQ(ClientModel(), built);

    // The to-do list's free gift: the same answer, then the sync that rebuilds the list.
    BackendUser& again = *users.back();
    // The gift depends on the day, which is taken from the backend's clock so that the test and
    // the server pick the same row.
    const Server::FreeGoodsRow* today =
        Server::FreeGoodsOfDay(backend->catalogue().shop.freeGoods, static_cast<int64_t>(backend->Now()));
    ASSERT_TRUE(today);
    // Empties the queue so that the sync counted below can only come from the gift's answer.
    NetworkManager::Inst().ResetSendQ();
    ASSERT_TRUE(Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Free_Item, today->itemTID, 0).isOK());
    answer = AwaitBuy(again);
    ASSERT_TRUE(answer);
    Deliver(*answer);
    EXPECT_TRUE(ShopOpenEffectBoxUI::IsActive());
    // The sync is queued here but its answer is not awaited, so the snapshot below shows what the
    // gift's answer alone did to the model.
    EXPECT_EQ(Sent(PROTOCOL_TYPE::R_GAME_INFO_SYNC), 1);
    const std::string gift = ClientModel();
    Again("box-buy-device");
    EXPECT_EQ(ClientModel(), gift);
}

TEST_F(ShopBoxBackendTest, RefusalsShowTheirTextAndLeaveTheWalletCardsItemsAndBoxAlone) {
    // The arrange step may be empty. It runs after the sign-in and before the snapshots, so its
    // own changes are not taken for effects of the refusal.
    struct Case {
        const char* what;
        std::function<void(BackendUser&)> arrange;
        int32_t shopUID;
        ShopBuyType type;
        const char* toast;
    };
    const Server::FreeGoodsRow* today =
        Server::FreeGoodsOfDay(backend->catalogue().shop.freeGoods, static_cast<int64_t>(backend->Now()));
    ASSERT_TRUE(today);
    const int32_t gift = today->itemTID;
    // All cases share one backend, and the last one drops a table that is not put back, so a new
    // case belongs before it. The first case needs no arranging because Buyer gives zero cash by
    // default and the goods cost 100.
    const std::vector<Case> cases = {
        {"too little cash", {}, kCashDraftGoods, ShopBuyType::Shop, "You do not have enough to pay for this."},
        {"goods not on sale", {}, 99999, ShopBuyType::Shop, "This item is not on sale."},
        {"a full inventory",
         [this](BackendUser&) {
             // Sets the limit to the number of cards already stored: with 5 cards the limit
             // becomes 5 and one more does not fit. The client is not told, so the refusal has to
             // come from the server.
             backend->db().Run("UPDATE accounts SET inven_max = (SELECT count(*) FROM cards WHERE account = ?1) WHERE id = ?1",
                               UserInfo::Inst().accountID());
         },
         kDraftGoods, ShopBuyType::Shop, "Your card inventory is full."},
        {"today's gift taken",
         [this, gift](BackendUser& user) {
             // Takes the gift for real first, so the purchase under test is the second on the same
             // day.
             ASSERT_TRUE(Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Free_Item, gift, 0).isOK());
             auto first = AwaitBuy(user);
             ASSERT_TRUE(first);
             Deliver(*first);
         },
         gift, ShopBuyType::Free_Item, "You have already received this."},
        {"the store failing", [this](BackendUser&) { backend->db().Run("DROP TABLE purchases"); }, kDraftGoods,
         ShopBuyType::Shop, "The request could not be completed. Please try again later."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new device per case gives a new account, so a gift taken or a limit set in one case
        // does not reach the next.
        BackendUser& user = Buyer("refusal-device-" + std::to_string(n++));
        if (c.arrange) c.arrange(user);
        // The gift case has already delivered one successful answer, which opens the effect. Left
        // open, it would fail the check below that the refusal opens none.
        ShopOpenEffectBoxUI::Close();
        NetworkManager::Inst().ResetSendQ();
        const std::string model = ClientModel();
        // Taken after arranging, so the digest already reflects a dropped table or a lowered
        // limit.
        const std::string stored = TablesDigest();
        // Built by hand because the box must also open for goods the store does not have, such as
        // 99999. For the gift, the item's id doubles as the shop uid.
        auto goods = std::make_shared<GoodsData>();
        goods->shopUID = c.shopUID;
        goods->itemTID = c.shopUID == gift ? gift : 201;
        goods->buyType = c.type;
        goods->buyOptions = {{goods->itemTID, 1, 100, 100, {}}};
        engine::Ref<ShopPurchaseBoxUI> box = ShopPurchaseBoxUI::Open(goods);
        ASSERT_TRUE(box);
        box->OnClick_ShopBuy(0);
        auto answer = AwaitBuy(user);
        ASSERT_TRUE(answer);
        Deliver(*answer);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_TRUE(ShopPurchaseBoxUI::IsActive());
        EXPECT_FALSE(ShopOpenEffectBoxUI::IsActive());
        EXPECT_EQ(ClientModel(), model);
        EXPECT_EQ(TablesDigest(), stored);
        // Hidden so that the next case cannot read this text as its own.
        ToastPopupUI::main->SetActive(false);
    }
    // A code the handler does not list: the box with the code; the purchase box stays.
    ShopManager::Inst().purchasesAwaited = 1;
    // No button was pressed for this answer, so the count of awaited purchases is set by hand
    // above. The body is the result byte alone, and its value is the number shown in the text. The
    // purchase box is the one the last case left open.
    Deliver({7});
    EXPECT_EQ(Box(), "Shop error (7)");
    EXPECT_TRUE(ShopPurchaseBoxUI::IsActive());
}

TEST_F(ShopBoxBackendTest, APurchaseFailingMidwayIsBookedOnceOrNotAtAllAfterTheNextSignIn) {
    // A run returning true demands exactly one stored purchase. False leaves it open, and zero or
    // one both pass. The flag beside it concerns the client alone: a purchase can be booked on the
    // server while the client shows nothing of it.
    struct Case {
        const char* what;
        // Runs the purchase from the open box; true when the server must have booked it.
        std::function<bool(BackendUser&, engine::Ref<ShopPurchaseBoxUI>&)> run;
        // What the client shows before the sign-in that follows: the purchase applied or not.
        bool appliedBefore;
    };
    const std::vector<Case> cases = {
        {"the link is lost after the request",
         [this](BackendUser& user, engine::Ref<ShopPurchaseBoxUI>& box) {
             // The link closes right after the send, so the server may or may not have handled the
             // request. Hence false, with either outcome accepted.
             box->OnClick_ShopBuy(0);
             Flush(user);
             user.game.Close();
             Settle();
             return false;
         },
         false},
        {"the answer is cut after its price",
         [this](BackendUser& user, engine::Ref<ShopPurchaseBoxUI>& box) {
             box->OnClick_ShopBuy(0);
             auto answer = AwaitBuy(user);
             EXPECT_TRUE(answer);
             if (!answer) return true;
             // Result, buy type, shop uid, currency and price: 15 bytes, then nothing.
             std::vector<uint8_t> cut(answer->begin(), answer->begin() + 15);
             // Cleared so that the refusal line counted below comes from this delivery.
             engine::Log::Clear();
             // The price is among the bytes kept, yet the client's gold must stay whole: a partly
             // read answer may not be partly applied.
             Deliver(cut);
             EXPECT_EQ(Box(), "The purchase result could not be read. Your account will be loaded again.");
             EXPECT_GE(Lines("A_SHOP_BUY refused"), 1);
             // Its Ok restarts at the login scene.
             MessageBoxUI::main->OnOk();
             engine::Engine::RunFrames(30);
             EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "LoginScene");
             return true;
         },
         false},
        // The program killed at each point: its queue, model and links gone without a word.
        {"the program killed before the request leaves",
         [](BackendUser&, engine::Ref<ShopPurchaseBoxUI>& box) {
             // The request is counted while still queued and then dropped with the queue, so it
             // does not reach the server.
             box->OnClick_ShopBuy(0);
             EXPECT_EQ(Sent(PROTOCOL_TYPE::R_SHOP_BUY), 1);
             NetworkManager::Inst().ResetSendQ();
             return false;
         },
         false},
        {"the program killed with the answer unread",
         [this](BackendUser& user, engine::Ref<ShopPurchaseBoxUI>& box) {
             box->OnClick_ShopBuy(0);
             // The answer's arrival shows that the server has dealt with the purchase. Its body is
             // thrown away, so the client's gold and cards stay as they were.
             EXPECT_TRUE(AwaitBuy(user));
             return true;
         },
         false},
        {"the program killed while the opening effect deals",
         [this](BackendUser& user, engine::Ref<ShopPurchaseBoxUI>& box) {
             box->OnClick_ShopBuy(0);
             auto answer = AwaitBuy(user);
             EXPECT_TRUE(answer);
             // Delivery alone changes gold and cards. The effect has not been played through when
             // the checks run, so killing the program here loses nothing.
             if (answer) Deliver(*answer);
             EXPECT_TRUE(ShopOpenEffectBoxUI::IsActive());
             return true;
         },
         true},
        {"a second tap while the first is in flight",
         [this](BackendUser& user, engine::Ref<ShopPurchaseBoxUI>& box) {
             // Three presses, one of them on another slot, must leave a single request. The count
             // is taken before the flush, while the queue still holds what the presses produced.
             box->OnClick_ShopBuy(0);
             box->OnClick_ShopBuy(0);
             box->OnClick_ShopBuy(1);
             EXPECT_EQ(Sent(PROTOCOL_TYPE::R_SHOP_BUY), 1);
             auto answer = AwaitBuy(user);
             EXPECT_TRUE(answer);
             if (answer) Deliver(*answer);
             return true;
         },
         true},
        {"the same answer twice",
         [this](BackendUser& user, engine::Ref<ShopPurchaseBoxUI>& box) {
             box->OnClick_ShopBuy(0);
             auto answer = AwaitBuy(user);
             EXPECT_TRUE(answer);
             if (!answer) return true;
             Deliver(*answer);
             const std::string once = ClientModel();
             // Closed between the two deliveries so that a repeat opening the effect again would
             // be noticed.
             ShopOpenEffectBoxUI::Close();
             Deliver(*answer);
             EXPECT_EQ(ClientModel(), once);
             EXPECT_FALSE(ShopOpenEffectBoxUI::IsActive());
             EXPECT_EQ(Box(), "");
             return true;
         },
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string device = "midway-device-" + std::to_string(n++);
        BackendUser& user = Buyer(device);
        NetworkManager::Inst().ResetSendQ();
        // Baselines come from the client after Buyer's sign-in and serve both rounds of checks,
        // before and after the restart.
        const int64_t gold = Gold();
        const int cards = Cards();
        engine::Ref<ShopPurchaseBoxUI> box = OpenBox(kDraftGoods);
        ASSERT_TRUE(box);
        const bool booked = c.run(user, box);
        // First round, before any new sign-in: what the client itself made of the interrupted
        // purchase.
        EXPECT_EQ(Gold(), c.appliedBefore ? gold - kDraftPrice : gold);
        EXPECT_EQ(Cards(), c.appliedBefore ? cards + 1 : cards);

        // Drops the client's state and loads the account anew, so the checks from here on see what
        // the server stored.
        Again(device);
        const int64_t purchases = Purchases();
        if (booked) {
            EXPECT_EQ(purchases, 1);
        }
        EXPECT_LE(purchases, 1);
        // Ties gold to the number of stored purchases: from 100000, one purchase must leave 95000
        // and none 100000. A price taken without a stored purchase, or the reverse, fails here,
        // and the next check does the same for the card.
        EXPECT_EQ(Gold(), gold - kDraftPrice * purchases);
        EXPECT_EQ(Cards(), cards + static_cast<int>(purchases));
        // A message box left open would show up in a later case that expects none, such as the
        // repeated answer.
        MessageBoxUI::Close(true);
    }
}

} // namespace
