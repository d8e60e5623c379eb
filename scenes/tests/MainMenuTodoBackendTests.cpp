// The main page against the local backend over loopback: the game-info sync fills the to-do
// list, the free gift's tap is bought from the backend and the sync the purchase answer asks for
// drops its row; the golden-ball box opens on the backend and its answer redraws the box.
#include "app/AppScene.h"
#include "engine/testing/UiProbe.h"
#include "model/ItemManager.h"
#include "model/UserInfo.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/MainMenu/GoldenBallOpenEffectBoxUI.h"
#include "scenes/MainMenu/GoldenballRewardUI.h"
#include "scenes/MainMenu/MainMenuToDoItemUI.h"
#include "scenes/MainMenu/MainToDoListUI.h"
#include "scenes/MainMenuSceneUI.h"
#include "server/backend/Db.h"
#include "server/game/RewardRules.h"
#include "server/game/ShopCatalogue.h"
#include "tables/ItemTBL.h"
#include "ui/MessageBoxUI.h"
#include "ui/ToastPopupUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;
using namespace MainMenu;

// Runs the client's real request writers and answer handlers against the local backend. Nothing is
// passed on by itself: a tap only queues a request, and Answer then sends the queue, waits for the
// reply and gives it to the handler. The steps of a test therefore have to follow that order.
class TodoBackendTest : public menu_test::AppBackendFixture {
protected:
    void RegisterScenes() override { menu_test::RegisterMenuScenes({}); }

    // Signs the device in (again on a fresh model) and opens the main menu.
    BackendUser& MainMenuOf(const std::string& device) {
        // The model is emptied before the sign-in, so what the page shows afterwards comes from
        // the backend and not from an earlier sign-in of the same test.
        ResetModel();
        BackendUser& user = NewUser(device);
        // The assertion macros need a function that returns nothing. This one returns the user, so
        // a failed sign-in is only recorded and the method goes on.
        EXPECT_TRUE(SignIn(user));
        AppScene::Instance()->Load(SceneType::MainMenuScene, true);
        engine::Engine::RunFrames(4);
        return user;
    }
    // What the writers queued, sent; the answer of the id handed to the registered handler.
    bool Answer(BackendUser& user, PROTOCOL_TYPE id) {
        // The request has to leave the queue before the wait, as the backend can only answer what
        // it was sent. When no answer comes the result is false, and the handler is not called.
        Flush(user);
        auto answer = Await(user.game, id);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer);
        NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
        engine::Engine::RunFrames(1);
        return true;
    }
    static engine::Ref<MainToDoListUI> list() { return MainMenuSceneUI::instance->uiMainPage->uiTodoList; }
    static engine::Ref<GoldenballRewardUI> box() { return MainMenuSceneUI::instance->uiMainPage->uiGoldenballReward; }
    // The free gift's row content, none without one.
    static engine::Ref<MainMenuToDoFreeItemUI> FreeRow() {
        // Searches the rows from the top and returns the first gift found. An empty result is a
        // valid answer here: the test uses it to show that the row is gone after the purchase.
        engine::Ref<engine::Object> content = list()->unit_Scroll->content()->gameObject();
        for (int i = 0; i < content->ChildCount(); ++i)
            if (auto found = content->Child(i)->GetComponentInChildren<MainMenuToDoFreeItemUI>()) return found;
        return {};
    }
    static int ModeRows() {
        int count = 0;
        engine::Ref<engine::Object> content = list()->unit_Scroll->content()->gameObject();
        for (int i = 0; i < content->ChildCount(); ++i)
            count += content->Child(i)->GetComponentInChildren<MainMenuToDoModeItemUI>() ? 1 : 0;
        return count;
    }
    // Counts the packets still waiting in the queue. Read it between a tap or an answer and the
    // next Answer call, which sends them off.
    static int Queued(PROTOCOL_TYPE id) {
        int n = 0;
        for (const auto& packet : NetworkManager::Inst().SendQ()) n += packet.packetType == static_cast<uint16_t>(id);
        return n;
    }
};

TEST_F(TodoBackendTest, TheFreeGiftIsBoughtAndTheResyncDropsItsRow) {
    BackendUser& user = MainMenuOf("todo-free");
    // The gift depends on the day, so the expected one is taken from the backend's own catalogue
    // and clock. The test then holds on whatever day it runs.
    const Server::FreeGoodsRow* today =
        Server::FreeGoodsOfDay(backend->catalogue().shop.freeGoods, static_cast<int64_t>(backend->Now()));
    ASSERT_TRUE(today);
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_GAME_INFO_SYNC)) << "the sync the main menu asks for at its start";
    engine::Ref<MainMenuToDoFreeItemUI> free = FreeRow();
    ASSERT_TRUE(free);
    ASSERT_TRUE(free->itemData);
    EXPECT_EQ(free->itemData->itemTID, today->itemTID);
    EXPECT_GE(ModeRows(), 1) << "the ranking event's period";

    // Gold and item count are noted before the purchase, since the account may already hold some
    // of either.
    const int64_t gold = UserInfo::Inst().gameMoney();
    auto held = ItemManager::Inst().GetItemByTID(today->itemTID);
    const int64_t count = held ? held->itemCount() : 0;
    ASSERT_TRUE(engine::UiProbe::Tap("btn_GetFreeGoods"));
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive());
    MessageBoxUI::main->OnOk();
    ASSERT_EQ(Queued(PROTOCOL_TYPE::R_SHOP_BUY), 1);
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_SHOP_BUY));
    EXPECT_EQ(Queued(PROTOCOL_TYPE::R_GAME_INFO_SYNC), 1) << "the purchase answer asks for the sync again";
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_GAME_INFO_SYNC));
    EXPECT_FALSE(FreeRow()) << "a received gift has no row";
    EXPECT_GE(ModeRows(), 1);
    held = ItemManager::Inst().GetItemByTID(today->itemTID);
    // Only one of the two differences is expected to move. A gift of 3,000 gold gives 3,000 + 0,
    // an item gift gives 0 plus its count, and a gift credited twice gives double the expected
    // number. An item not held counts as zero.
    const int64_t gained = (UserInfo::Inst().gameMoney() - gold) + ((held ? held->itemCount() : 0) - count);
    EXPECT_EQ(gained, today->itemCount) << "the gift arrived once, as gold or as the item";
}

TEST_F(TodoBackendTest, TheBoxOpensOnTheBackendAndTheAnswerRedrawsIt) {
    // This first sign-in creates the account's rows and fills the client's account id, both of
    // which the database update below needs.
    BackendUser& first = NewUser("todo-box");
    ASSERT_TRUE(SignIn(first));
    const int need = static_cast<int>(backend->catalogue().shop.goldenBall.openValue);
    ASSERT_GT(need, 0);
    ASSERT_EQ(GoldenballRewardUI::requiredOpenGB(), need) << "the client's tables agree with the backend";
    // Two openings and three balls over are stored. With a need of 100, for example, 203 balls
    // give the count 2, then 103 give 1, then 3 give 0.
    ASSERT_TRUE(backend->db().Run("UPDATE goldenball_box SET stored = ?2 WHERE account = ?1", UserInfo::Inst().accountID(),
                                  need * 2 + 3));
    first.game.Close();
    // The update went straight into the database, unseen by the client already signed in. Signing
    // the same device in again makes the client read the new value.
    BackendUser& user = MainMenuOf("todo-box");
    EXPECT_EQ(box()->txt_OpenCount->text, "2");

    ASSERT_TRUE(engine::UiProbe::Tap("btn_RewardBox"));
    ASSERT_EQ(Queued(PROTOCOL_TYPE::R_ITEM_GOLDENBALLBOX_OPEN), 1);
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_ITEM_GOLDENBALLBOX_OPEN));
    // The client's number and the stored one are checked apart, so a client that only counts down
    // by itself does not pass.
    EXPECT_EQ(UserInfo::Inst().curStoredValue(), need + 3);
    EXPECT_EQ(backend->db().Scalar(-1, "SELECT stored FROM goldenball_box WHERE account = ?1", UserInfo::Inst().accountID()),
              need + 3);
    EXPECT_EQ(box()->txt_OpenCount->text, "1");
    // The number is animated towards its new value, so the text is read only after these frames.
    // It shows the rest beyond the full openings, which is 3.
    engine::Engine::RunFrames(90);
    EXPECT_EQ(box()->tweenNumber->Text->text, "3");
    // The opening effect covers the page until it is closed.
    EXPECT_TRUE(GoldenBallOpenEffectBoxUI::IsActive());
    GoldenBallOpenEffectBoxUI::Close();

    ASSERT_TRUE(engine::UiProbe::Tap("btn_RewardBox"));
    ASSERT_TRUE(Answer(user, PROTOCOL_TYPE::A_ITEM_GOLDENBALLBOX_OPEN));
    EXPECT_EQ(box()->txt_OpenCount->text, "0");
    EXPECT_FALSE(box()->img_Box->gameObject()->ActiveSelf());
    GoldenBallOpenEffectBoxUI::Close();
    // Clears the requests and the toast of the earlier openings, so what is checked next can only
    // come from the third tap.
    NetworkManager::Inst().ResetSendQ();
    if (ToastPopupUI::main) ToastPopupUI::main->SetActive(false);
    ASSERT_TRUE(engine::UiProbe::Tap("btn_RewardBox"));
    EXPECT_EQ(Queued(PROTOCOL_TYPE::R_ITEM_GOLDENBALLBOX_OPEN), 0) << "three stored balls open nothing";
    ASSERT_TRUE(ToastPopupUI::main && ToastPopupUI::main->isActive());
    EXPECT_EQ(ToastPopupUI::main->txtMessage->text,
              "The box opens once " + std::to_string(need) + " golden balls are stored.");
}

} // namespace
