/*
 * Fills the to-do rows of the main menu and handles their taps. Apply loads a row from a notice
 * table, goods or a player and keeps what the tap needs later, such as goodsData, itemData or
 * notiType. Awake ties the button to its handler, which reads that kept state, so a tap acts on
 * the latest Apply. Rows with an ExpireTimer start or take it over in Apply and redraw the
 * remaining time in Update.
 */
#include "scenes/MainMenu/MainMenuToDoItemUI.h"

#include "app/AppScene.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/TeamManage/TeamManageSubScene.h"
#include "scenes/card/CardUtility.h"
#include "scenes/shop/GoodsData.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "tables/NoticePriorityTBL.h"
#include "tables/NoticeUserItemTBL.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIUtil.h"

#include <algorithm>
#include <limits>

namespace MainMenu {

namespace {

// Shared by the Awake methods here. A template without the button simply gets no listener.
template <class Panel>
void Bind(const engine::Ref<engine::Button>& button, Panel* panel, void (Panel::*handler)()) {
    if (!button) return;
    const engine::Ref<Panel> self(panel);
    button->onClick.AddListener([self, handler] {
        // The panel is tested at tap time, not when the listener is added, because the listener
        // can be called much later.
        if (self) (self.Get()->*handler)();
    });
}

// Table amounts go into the 32-bit fields of a buy option at their nearest value.
int32_t Clamp32(int64_t value) {
    // Clamping happens in 64 bits before the cast, which would otherwise change the number:
    // 3,000,000,000 becomes 2,147,483,647 instead of a negative value.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Wraps a notice row as shop goods with exactly one buy option, so that it has the same form as
// goods from the shop. The item id serves as shopUID too, and count and prices are clamped to 32
// bits.
std::shared_ptr<GoodsData> MakeGoods(ShopBuyType buyType, int itemTID, MoneyType money, int64_t count,
                                     int64_t fullPrice, int64_t salePrice) {
    auto goods = std::make_shared<GoodsData>();
    goods->buyType = buyType;
    goods->shopUID = itemTID;
    goods->itemTID = itemTID;
    goods->buyMethodType = money;
    Shop::BuyOption option;
    option.itemTID = itemTID;
    option.itemCount = Clamp32(count);
    option.priceOrg = Clamp32(fullPrice);
    option.priceDc = Clamp32(salePrice);
    goods->buyOptions.push_back(option);
    return goods;
}

std::string CountText(int64_t count) { return engine::Format("x {0}", Manage::Utility::GetMoneyText(count)); }

void ShowRemainTime(const ExpireTimer& timer, const engine::Ref<engine::Text>& label) {
    // Once the timer has expired the label is no longer written and keeps its last text.
    if (!timer.isExpire()) UIUtil::SetText(label, timer.GetRemainTimeToString());
}

} // namespace

// ---- event row

void MainMenuToDoEventItemUI::Apply() {
    UIUtil::SetText(txt_Title, kTitleID);
    UIUtil::SetText(txt_EventDesc, kDescID);
}

void MainMenuToDoEventItemUI::OnClick_Event() { engine::Log::Info("OnClick_Event() is Clicked...!!!"); }

void MainMenuToDoEventItemUI::Awake() { Bind(btn_Event, this, &MainMenuToDoEventItemUI::OnClick_Event); }

// ---- free gift row

void MainMenuToDoFreeItemUI::Apply(int tid, int remainTime) {
    const NoticeFreeItemData* row = NoticeFreeItemTBL::GetData(tid);
    if (!row) {
        engine::Log::Error(engine::Format("[MainMenuToDoFreeItemUI] no free item {0}: the row stays empty", tid));
        // The content may have been filled before, so the old gift is dropped;
        // OnClick_GetFreeGoods then stops at its itemData test.
        goodsData.reset();
        itemData.reset();
        return;
    }
    // Kept as a copy of the table row, so the tap needs no second lookup.
    itemData = *row;
    goodsData = MakeGoods(ShopBuyType::Free_Item, row->itemTID, MoneyType::Gold, row->itemCount, 0, 0);
    UIUtil::SetText(txt_Title, kTitleID);
    UIUtil::SetText(txt_FreeDesc, kDescID);
    expireTimer.Active(remainTime);
    // Item id 0 leaves the icon unit untouched, while the count below is still written.
    if (unit_ItemInfo && row->itemTID != 0) unit_ItemInfo->Apply(row->itemTID);
    UIUtil::SetText(txt_ItemCount, CountText(row->itemCount));
}

void MainMenuToDoFreeItemUI::OnClick_GetFreeGoods() {
    if (!itemData) return;
    // The row may be rebuilt before the box is answered: the answer keeps only the item id.
    const int itemTID = itemData->itemTID;
    MessageBoxUI::Open(
        MsgType::Ok,
        [itemTID](MsgID id) {
            if (id == MsgID::Ok) Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Free_Item, itemTID, 0);
        },
        Manage::Utility::GetString(kConfirmID));
}

void MainMenuToDoFreeItemUI::Awake() { Bind(btn_GetFreeGoods, this, &MainMenuToDoFreeItemUI::OnClick_GetFreeGoods); }

void MainMenuToDoFreeItemUI::Update() { ShowRemainTime(expireTimer, txt_RemainTime); }

// ---- goods row

void MainMenuToDoGoodsItemUI::Apply(int tid, int remainTime) {
    const NoticeUserItemData* row = NoticeUserItemTBL::GetData(tid);
    if (!row) {
        engine::Log::Error(engine::Format("[MainMenuToDoGoodsItemUI] no user item {0}: the row stays empty", tid));
        goodsData.reset();
        return;
    }
    // The purchase box gets these goods with clamped amounts, while the texts below are written
    // from the 64-bit row values.
    goodsData = MakeGoods(ShopBuyType::User_Item, row->itemTID, row->costType, row->itemCount, row->costOrgPrice,
                          row->costSalePrice);
    SetItem(row->itemTID, row->itemCount);
    SetCost(row->costType, row->costOrgPrice, row->costSalePrice);
    SetGoodsTypeTag(row->saleTagID, row->userType);
    // Hides a shop tag that an earlier Apply with recommended goods may have left on this content.
    SetShopTag(ShopTag::None);
    expireTimer.Active(remainTime);
}

void MainMenuToDoGoodsItemUI::Apply(const std::shared_ptr<GoodsData>& goods) {
    if (!goods) return;
    goodsData = goods;
    // Only the first buy option is shown; goods without one show a count of 0 and prices of 0.
    const Shop::BuyOption* option = goods->buyOptions.empty() ? nullptr : &goods->buyOptions.front();
    SetItem(goods->itemTID, option ? option->itemCount : 0);
    SetCost(goods->buyMethodType, option ? option->priceOrg : 0, option ? option->priceDc : 0);
    // These two values fail the test in SetGoodsTypeTag, so recommended goods show no sale tag.
    SetGoodsTypeTag(0, -1);
    SetShopTag(goods->tag);
    // The countdown continues from the goods' own timer instead of being started here.
    expireTimer = goods->remainTimer;
}

void MainMenuToDoGoodsItemUI::SetItem(int itemTID, int64_t count) {
    if (unit_ItemInfo) unit_ItemInfo->Apply(itemTID);
    UIUtil::SetText(txt_ItemCount, CountText(count));
}

void MainMenuToDoGoodsItemUI::SetCost(MoneyType costType, int64_t fullPrice, int64_t salePrice) {
    UnitS::ShopCost& cost = units_ItemCost;
    const char* icon = costType == MoneyType::Gold ? "ico_gold" : costType == MoneyType::Cash ? "ico_ruby" : "";
    UIUtil::SetImage(cost.img_CostIcon, UIUtil::GetAtlas(kCostAtlas), icon, false);
    // The original price appears only when it differs from the sale price: 1000 and 800 show both,
    // 1000 and 1000 show just the real cost. Both texts are written either way.
    UIUtil::SetActive(cost.go_OrgGroup, fullPrice != salePrice);
    UIUtil::SetText(cost.txt_OrgCostValue, Manage::Utility::GetNumberString(fullPrice));
    UIUtil::SetText(cost.txt_RealCostValue, Manage::Utility::GetNumberString(salePrice));
}

void MainMenuToDoGoodsItemUI::SetGoodsTypeTag(int saleTagID, int userType) {
    // Both conditions are needed: a positive string id for the text and a user type of 0 or more.
    const bool shown = saleTagID > 0 && userType >= 0;
    UIUtil::SetActive(img_GoodsTypeTag, shown);
    UIUtil::SetActive(txt_GoodsType, shown);
    if (!shown) return;
    UIUtil::SetColor(img_GoodsTypeTag, engine::Color(engine::Color32(kTagRed, kTagGreen, kTagBlue, 255)));
    UIUtil::SetText(txt_GoodsType, saleTagID);
}

void MainMenuToDoGoodsItemUI::SetShopTag(ShopTag tag) {
    UIUtil::SetActive(img_ShopTag, tag != ShopTag::None);
    if (tag == ShopTag::None) return;
    const char* sprite = tag == ShopTag::Hot ? "tag_hot" : tag == ShopTag::Best ? "tag_best" : "";
    UIUtil::SetImage(img_ShopTag, UIUtil::GetAtlas(kTagAtlas), sprite, true);
}

void MainMenuToDoGoodsItemUI::OnClick_BuyGoods() {
    if (goodsData) ShopPurchaseBoxUI::Open(goodsData);
}

void MainMenuToDoGoodsItemUI::Awake() { Bind(btn_BuyGoods, this, &MainMenuToDoGoodsItemUI::OnClick_BuyGoods); }

void MainMenuToDoGoodsItemUI::Update() { ShowRemainTime(expireTimer, txt_RemainTime); }

// ---- mode row

void MainMenuToDoModeItemUI::Apply(uint8_t type, int remainTime) {
    // Stored before the table lookup because OnClick_Move decides by it, even when the table has
    // no row for the kind.
    notiType = type;
    int titleID = 0;
    int moveID = 0;
    int descID = 0;
    // Without a table row all three ids stay 0. With one, kind 5 gets the title and the reward
    // move text, kind 7 the title and the match move text, and kind 9 the title alone.
    if (const NoticePriorityData* row = NoticePriorityTBL::GetData(notiType)) {
        descID = row->notiStringTID;
        if (type >= 5 && type <= 9) titleID = kTitleID;
        if (type == 5 || type == 6) moveID = kRewardMoveID;
        else if (type == 7 || type == 8) moveID = kMatchMoveID;
    }
    UIUtil::SetText(txt_TypeTitle, titleID);
    UIUtil::SetText(txt_Desc, descID);
    UIUtil::SetText(txt_MoveTitle, moveID);

    // Depends on the kind and not on the table row, so kind 9 has a title but no event block.
    const bool eventShown = IsRankingPeriod(type);
    UIUtil::SetActive(go_EventType, eventShown);
    if (eventShown) {
        // The mode is read once per Apply; a later change shows only when the row is applied
        // again.
        const bool againstComputer = RankingBattleManager::Inst().mode() == RankingBattle_Mode::AI;
        UIUtil::SetImage(img_Icon, UIUtil::GetAtlas(kIconAtlas), againstComputer ? "ico_battingMode" : "ico_liveBattle",
                         true);
        UIUtil::SetText(txt_EvnetType, againstComputer ? kAIEventID : kUserEventID);
    }
    expireTimer.Active(remainTime);
}

void MainMenuToDoModeItemUI::OnClick_Move() {
    if (IsRankingPeriod(notiType)) Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO();
}

void MainMenuToDoModeItemUI::Awake() { Bind(btn_Move, this, &MainMenuToDoModeItemUI::OnClick_Move); }

void MainMenuToDoModeItemUI::Update() { ShowRemainTime(expireTimer, txt_RemainTime); }

// ---- player row

void MainMenuToDoPlayerItemUI::Apply(const std::shared_ptr<PlayerBase>& player, bool isRankup) {
    if (!player) return;
    upgradePlayerUID = player->cardUID;
    const Roster* roster = UserTeamManager::Inst().roster.get();
    // Looks the card up by unique id in the current roster. With no roster or no such card, no
    // card is created, but the upgrade text below is still set.
    if (Roster::Card card = roster ? roster->FindCard(upgradePlayerUID) : nullptr)
        Card::Utility::CreatePlayerCard_Large(go_CardRoot, card);
    UIUtil::SetText(txt_Upgrade, isRankup ? kRankupID : kLevelupID);
}

void MainMenuToDoPlayerItemUI::OnClick_PlayerUpgrade() {
    if (engine::Ref<AppScene> scenes = AppScene::Instance())
        scenes->Load(SceneType::TeamManageScene, static_cast<int>(TeamManageSubSceneType::Lineup), false);
}

void MainMenuToDoPlayerItemUI::Awake() {
    Bind(btn_PlayerUpgrade, this, &MainMenuToDoPlayerItemUI::OnClick_PlayerUpgrade);
}

} // namespace MainMenu
