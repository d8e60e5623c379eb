#pragma once
// The shop as the application runs it: the main menu fixture with the real shop scene among stub
// scenes, goods entries made in code or laid out as the server sends them, and what the list
// shows, place by place. The withdrawal document has no address unless a test gives one.
#include "app/AppConfig.h"
#include "app/AppScene.h"
#include "app/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "net/tests/GProtocolFixture.h"
#include "scenes/ShopManager.h"
#include "scenes/shop/ShopCategoryTabUI.h"
#include "scenes/shop/ShopListGroupItemUI.h"
#include "scenes/shop/ShopListItemUI.h"
#include "scenes/shop/ShopListUI.h"
#include "scenes/shop/ShopMainUI.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopSceneUI.h"
#include "scenes/shop/ShopSmallListItemUI.h"
#include "scenes/shop/WithdrawalUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shop_test {

using gprotocol_test::Bytes;
using gprotocol_test::Wire;

constexpr uint16_t kListRequest = 7501;
constexpr uint16_t kListAnswer = 7502;
constexpr uint16_t kBuyAnswer = 7504;

// Items of the shipped item table.
constexpr int kDraft = 201;
constexpr int kBox = 401;
constexpr int kExp = 102;

struct Option {
    int count = 0;
    int priceOrg = 0;
    int priceDc = 0;
};

// One goods entry as the server lays it out (88 bytes); missing options are empty.
inline Wire& PutGoods(Wire& w, int uid, int category, int itemTID, std::vector<Option> options = {{1, 100, 80}},
                      int remain = 0, int onTimer = 0, int tag = 0) {
    w.i32(uid).u8(category).i32(itemTID).u8(1);
    options.resize(3);
    for (const Option& o : options) w.i32(o.count).i32(o.priceOrg).i32(o.priceDc).i32(0).i64(0);
    return w.i32(remain).u8(onTimer).u8(tag);
}

// A successful list answer of these entries (uid, category, item).
struct WireGoods {
    int uid;
    int category;
    int itemTID = kDraft;
};
inline Bytes ListAnswer(const std::vector<WireGoods>& goods) {
    Wire w;
    w.u8(0).u8(static_cast<int>(goods.size()));
    for (const WireGoods& g : goods) PutGoods(w, g.uid, g.category, g.itemTID);
    return w;
}

// An entry made in code, as the list answer makes them but with the slot size given: one
// option of 1 item for 80 (list price 100) in cash, two empty ones.
inline std::shared_ptr<GoodsData> Goods(int uid, ShopCategoryType category, int itemTID = kDraft,
                                        ShopSlotSizeType size = ShopSlotSizeType::Large) {
    auto goods = std::make_shared<GoodsData>();
    goods->shopUID = uid;
    goods->mainCategory = category;
    goods->itemTID = itemTID;
    goods->buyMethodType = MoneyType::Cash;
    goods->slotSize = size;
    goods->buyOptions = {{itemTID, 1, 100, 80, {}}, {itemTID, 0, 0, 0, {}}, {itemTID, 0, 0, 0, {}}};
    return goods;
}

class ShopFixture : public menu_test::MainMenuFixture {
protected:
    void RegisterScenes() override {
        menu_test::RegisterMenuScenes({{SceneType::ShopScene, [] { ShopScene::BuildScene(); }}});
    }
    void SetUp() override {
        MainMenuFixture::SetUp();
        AppConfig::appConfigData();
        AppConfig::data->withdrawalDocumentUrl.clear();
        AppConfig::data->withdrawalPageHosts.clear();
        WithdrawalUI::withdrawalURL.reset();
    }
    void TearDown() override {
        net().RegistRecvCallback({});
        WithdrawalUI::withdrawalURL.reset();
        MainMenuFixture::TearDown();
    }

    // Loads the shop and lets it start; its running scene object.
    static engine::Ref<ShopScene> OpenShop() {
        AppScene::Instance()->Load(SceneType::ShopScene, true);
        engine::Engine::RunUntil([] { return static_cast<bool>(ShopScene::Running()); }, 120);
        engine::Engine::RunFrames(2);
        return ShopScene::Running();
    }
    // An answer through the registered game-server handler.
    static void Answer(uint16_t id, const Bytes& body) {
        Net::PacketRead reader(id, body);
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        net().OnRecvMessage(id, SERVER_TYPE::GSERVER, reader);
        engine::Engine::RunFrames(1);
    }
    static int Sent(uint16_t id) {
        int count = 0;
        for (const NetworkSend& send : net().SendQ())
            if (send.packetType == id) ++count;
        return count;
    }
    static void Store(const std::vector<std::shared_ptr<GoodsData>>& goods) {
        ShopManager::Inst().ClearGoods();
        for (const auto& g : goods) ShopManager::Inst().AddGoods(static_cast<int>(g->mainCategory), g);
    }

    static engine::Ref<ShopMainUI> Page() { return ShopScene::RunningMainPage(); }
    static engine::Ref<ShopListUI> List() {
        engine::Ref<ShopMainUI> page = Page();
        return page ? page->uiShopList : engine::Ref<ShopListUI>();
    }
    static engine::Ref<engine::RectTransform> Content() {
        engine::Ref<ShopListUI> list = List();
        return list && list->unit_ShopListScroll ? list->unit_ShopListScroll->content()
                                                 : engine::Ref<engine::RectTransform>();
    }
    // The content's children carrying T, in order.
    template <class T>
    static std::vector<engine::Ref<T>> ContentOf() {
        std::vector<engine::Ref<T>> found;
        engine::Ref<engine::RectTransform> content = Content();
        if (!content) return found;
        for (int i = 0; i < content->gameObject()->ChildCount(); ++i)
            if (engine::Ref<T> part = content->gameObject()->Child(i)->GetComponent<T>()) found.push_back(part);
        return found;
    }
    static std::vector<engine::Ref<ShopListGroupItemUI>> Blocks() { return ContentOf<ShopListGroupItemUI>(); }

    // Each block as "<category>: <place> <place> ...", a full cell by its uid, a pair as
    // "(uid+uid)"; the withdrawal notice as "notice". Places in the order the block shows them.
    static std::vector<std::string> Places() {
        std::vector<std::string> out;
        engine::Ref<engine::RectTransform> content = Content();
        if (!content) return out;
        for (int i = 0; i < content->gameObject()->ChildCount(); ++i) {
            engine::Ref<engine::Object> child = content->gameObject()->Child(i);
            if (engine::Ref<ShopListGroupItemUI> block = child->GetComponent<ShopListGroupItemUI>()) {
                out.push_back(engine::EnumName(block->categoryType) + ":" + BlockPlaces(block));
            } else if (engine::Ref<ShopListItemUI> cell = child->GetComponent<ShopListItemUI>()) {
                out.push_back(cell->goodsData ? "cell " + std::to_string(cell->ShopUID()) : "notice");
            }
        }
        return out;
    }
    static std::string BlockPlaces(const engine::Ref<ShopListGroupItemUI>& block) {
        std::string text;
        engine::Ref<engine::Object> parent = block->rtParent->gameObject();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            engine::Ref<engine::Object> place = parent->Child(i);
            if (!place->ActiveSelf()) continue;
            if (engine::Ref<ShopSmallListItemUI> pair = place->GetComponent<ShopSmallListItemUI>()) {
                std::string halves;
                for (const engine::Ref<ShopListItemUI>& half : pair->uiGoodsLst)
                    if (half && half->isActive()) halves += (halves.empty() ? "" : "+") + std::to_string(half->ShopUID());
                text += " (" + halves + ")";
            } else if (engine::Ref<ShopListItemUI> cell = place->GetComponent<ShopListItemUI>()) {
                text += " " + std::to_string(cell->ShopUID());
            }
        }
        return text;
    }
    // The shown cell of the uid (full or half); none when the list shows none.
    static engine::Ref<ShopListItemUI> CellOf(int uid) {
        for (const engine::Ref<ShopListGroupItemUI>& block : Blocks()) {
            for (const engine::Ref<ShopListItemUI>& cell : block->lstLargeItem)
                if (cell && cell->isActive() && cell->ShopUID() == uid) return cell;
            for (const engine::Ref<ShopSmallListItemUI>& pair : block->lstSmallItem)
                for (const engine::Ref<ShopListItemUI>& half : pair->uiGoodsLst)
                    if (half && half->isActive() && half->ShopUID() == uid) return half;
        }
        return {};
    }
    static engine::Ref<ShopListItemUI> Notice() {
        for (const engine::Ref<ShopListItemUI>& cell : ContentOf<ShopListItemUI>())
            if (!cell->goodsData) return cell;
        return {};
    }
};

inline std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : "<none>"; }
inline bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }

} // namespace shop_test
