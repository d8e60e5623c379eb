// The shop against the local backend over loopback: the main menu's quick menu opens the shop,
// whose goods request goes to the backend; its answer fills the store and the list with the
// backend's goods in their categories; a purchase answer brings the bought entry's cells again.
#include "app/AppConfig.h"
#include "app/AppScene.h"
#include "engine/core/Scene.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/MainTopUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "scenes/ShopManager.h"
#include "scenes/shop/ShopListGroupItemUI.h"
#include "scenes/shop/ShopListItemUI.h"
#include "scenes/shop/ShopListUI.h"
#include "scenes/shop/ShopMainUI.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/WithdrawalUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;

class ShopBackendTest : public menu_test::AppBackendFixture {
protected:
    void RegisterScenes() override {
        menu_test::RegisterMenuScenes({{SceneType::ShopScene, [] { ShopScene::BuildScene(); }}});
    }
    void SetUp() override {
        AppBackendFixture::SetUp();
        AppConfig::appConfigData();
        AppConfig::data->withdrawalDocumentUrl.clear();
    }
    // The answer of that id through the registered handler.
    bool Deliver(BackendUser& user, PROTOCOL_TYPE id) {
        Flush(user);
        auto answer = Await(user.game, id);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer);
        NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
        engine::Engine::RunFrames(1);
        return true;
    }
    // Each block as "<category>:" and the uids of its full cells.
    static std::vector<std::string> Blocks(const engine::Ref<ShopMainUI>& page) {
        std::vector<std::string> out;
        engine::Ref<engine::Object> content = page->uiShopList->unit_ShopListScroll->content()->gameObject();
        for (int i = 0; i < content->ChildCount(); ++i) {
            engine::Ref<ShopListGroupItemUI> block = content->Child(i)->GetComponent<ShopListGroupItemUI>();
            if (!block) continue;
            std::string text = engine::EnumName(block->categoryType) + ":";
            for (const auto& cell : block->lstLargeItem) text += " " + std::to_string(cell->ShopUID());
            out.push_back(text);
        }
        return out;
    }
    static engine::Ref<ShopListItemUI> Cell(const engine::Ref<ShopMainUI>& page, int uid) {
        engine::Ref<engine::Object> content = page->uiShopList->unit_ShopListScroll->content()->gameObject();
        for (int i = 0; i < content->ChildCount(); ++i)
            if (engine::Ref<ShopListGroupItemUI> block = content->Child(i)->GetComponent<ShopListGroupItemUI>())
                for (const auto& cell : block->lstLargeItem)
                    if (cell->ShopUID() == uid) return cell;
        return {};
    }
};

TEST_F(ShopBackendTest, TheQuickMenuOpensTheShopAndTheBackendsGoodsFillIt) {
    BackendUser& user = NewUser("shop-device");
    ASSERT_TRUE(SignIn(user));
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    engine::Engine::RunFrames(4);
    NetworkManager::Inst().ResetSendQ();
    ASSERT_TRUE(MainTopUI::instance && MainTopUI::instance->quickmenuPageUI);
    MainTopUI::instance->quickmenuPageUI->OnClick_Shop();
    ASSERT_TRUE(engine::Engine::RunUntil([] { return static_cast<bool>(ShopScene::RunningMainPage()); }, 120));
    engine::Engine::RunFrames(2);
    engine::Ref<ShopMainUI> page = ShopScene::RunningMainPage();
    EXPECT_FALSE(page->isActive());

    ASSERT_TRUE(Deliver(user, PROTOCOL_TYPE::A_SHOP_LIST));
    EXPECT_TRUE(page->isActive());
    // The backend's goods list, by category in its order.
    EXPECT_EQ(Blocks(page), (std::vector<std::string>{"Special: 101", "PlayerDraft: 201 202 203", "Package: 301 302",
                                                      "Item: 401 402 403 404 405", "Money: 501 502"}));
    // The special offer: hot, on sale, sold until the day's end.
    engine::Ref<ShopListItemUI> special = Cell(page, 101);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->img_TagIcon->sprite->Name(), "tag_hot");
    EXPECT_EQ(special->unit_CostInfo->unit_CostInfo.txt_RealCostValue->text, "240");
    EXPECT_EQ(special->unit_CostInfo->unit_CostInfo.txt_OrgCostValue->text, "300");
    EXPECT_TRUE(special->go_RemainTime->ActiveSelf());
    EXPECT_FALSE(special->txt_RemainTime->text.value().empty());
    EXPECT_FALSE(Cell(page, 201)->go_RemainTime->ActiveSelf());

    EXPECT_EQ(Cell(page, 302)->unit_CostInfo->unit_CostInfo.txt_RealCostValue->text, "1,200");

    // A purchase of the lucky box: the price is taken and its cell is shown again.
    const int64_t cash = UserInfo::Inst().GetMoney(MoneyType::Cash);
    std::shared_ptr<GoodsData> box = ShopManager::Inst().GetGoodsData(402);
    ASSERT_TRUE(box);
    ASSERT_GE(cash, box->buyOptions[0].priceDc);
    ASSERT_TRUE(ShopManager::Inst().OnBuyProcess(box.get(), 0));
    ASSERT_TRUE(Deliver(user, PROTOCOL_TYPE::A_SHOP_BUY));
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), cash - box->buyOptions[0].priceDc);
    ASSERT_TRUE(Cell(page, 402));
    EXPECT_EQ(Cell(page, 402)->goodsData, box);
    EXPECT_EQ(Cell(page, 402)->unit_CostInfo->unit_CostInfo.txt_RealCostValue->text, "50");
}

} // namespace
