#pragma once
// The contents of the main menu's to-do rows, one component per kind, each in its own template
// "UI/MainMenu/MainMenuToDo...ItemUI" (AppResc::todoListItem_*):
//   MainMenuToDoEventItemUI    a running event
//   MainMenuToDoFreeItemUI     the free gift of the day: a tap collects it (R_SHOP_BUY)
//   MainMenuToDoGoodsItemUI    a special offer or recommended goods: a tap opens the purchase box
//   MainMenuToDoModeItemUI     a ranking-battle period: a tap asks for the ranking battle
//   MainMenuToDoAchieveItemUI  an achievement, as its template shows it
//   MainMenuToDoPlayerItemUI   a lineup card that can rank up or level up: a tap opens the lineup
// The free, goods and mode rows count their remaining time down every frame until it runs out.
#include "app/ExpireTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ShopTypes.h"
#include "tables/MoneyType.h"
#include "tables/NoticeFreeItemTBL.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitS.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class GoodsData;
class PlayerBase;

namespace MainMenu {

class MainMenuToDoEventItemUI : public engine::Cloneable<MainMenuToDoEventItemUI, UIBase> {
public:
    static constexpr int kTitleID = 1200026;
    static constexpr int kDescID = 1200016;

    // The same texts for every event.
    void Apply();
    // A development log line only.
    void OnClick_Event();
    void Awake() override;

    engine::Ref<engine::Text> txt_Title;
    engine::Ref<engine::Text> txt_EventDesc;
    engine::Ref<engine::Button> btn_Event;
};

class MainMenuToDoFreeItemUI : public engine::Cloneable<MainMenuToDoFreeItemUI, UIBase> {
public:
    static constexpr int kTitleID = 1200025;
    static constexpr int kDescID = 1200029;
    static constexpr int kConfirmID = 9999895;

    // The free-item notice row of tid, counted down from remainTime seconds; without a row the
    // content stays empty and a tap does nothing.
    void Apply(int tid, int remainTime);
    // An Ok box; its answer collects the gift (R_SHOP_BUY, free item, slot 0).
    void OnClick_GetFreeGoods();
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Text> txt_Title;
    engine::Ref<engine::Text> txt_RemainTime;
    engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
    engine::Ref<engine::Text> txt_ItemCount;
    engine::Ref<engine::Text> txt_FreeDesc;
    engine::Ref<engine::Button> btn_GetFreeGoods;
    std::shared_ptr<GoodsData> goodsData;
    std::optional<NoticeFreeItemData> itemData;
    ExpireTimer expireTimer;
};

class MainMenuToDoGoodsItemUI : public engine::Cloneable<MainMenuToDoGoodsItemUI, UIBase> {
public:
    static constexpr const char* kCostAtlas = "Common";
    static constexpr const char* kTagAtlas = "Shop";
    // The sale tag of a special offer.
    static constexpr uint8_t kTagRed = 144, kTagGreen = 33, kTagBlue = 33;

    // A special offer: the user-item notice row of tid, counted down from remainTime seconds;
    // without a row the content stays empty and a tap does nothing.
    void Apply(int tid, int remainTime);
    // Recommended goods with their own timer; nothing for none.
    void Apply(const std::shared_ptr<GoodsData>& goods);
    // The purchase box with the row's goods.
    void OnClick_BuyGoods();
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Text> txt_RemainTime;
    engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
    engine::Ref<engine::Text> txt_ItemCount;
    engine::Ref<engine::Image> img_ShopTag;
    engine::Ref<engine::Image> img_GoodsTypeTag;
    engine::Ref<engine::Text> txt_GoodsType;
    UnitS::ShopCost units_ItemCost;
    engine::Ref<engine::Button> btn_BuyGoods;
    std::shared_ptr<GoodsData> goodsData;
    ExpireTimer expireTimer;

private:
    void SetItem(int itemTID, int64_t count);
    void SetCost(MoneyType costType, int64_t fullPrice, int64_t salePrice);
    void SetGoodsTypeTag(int saleTagID, int userType);
    void SetShopTag(ShopTag tag);
};

class MainMenuToDoModeItemUI : public engine::Cloneable<MainMenuToDoModeItemUI, UIBase> {
public:
    static constexpr int kTitleID = 1200002;
    static constexpr int kRewardMoveID = 1200027;
    static constexpr int kMatchMoveID = 1200028;
    static constexpr int kAIEventID = 3000129;
    static constexpr int kUserEventID = 3000130;
    static constexpr const char* kIconAtlas = "MainMenu";

    // The period kind 5 to 9 (others keep string id 0 and no event block), counted down from
    // remainTime seconds.
    void Apply(uint8_t type, int remainTime);
    // Kinds 5 to 8 ask for the ranking battle (R_RANKING_BATTLE_INFO); others do nothing.
    void OnClick_Move();
    void Awake() override;
    void Update() override;
    // Kinds 5 to 8: a ranking battle in its reward period or its matches.
    static bool IsRankingPeriod(uint8_t type) { return type >= 5 && type <= 8; }

    engine::Ref<engine::Text> txt_TypeTitle;
    engine::Ref<engine::Text> txt_Desc;
    engine::Ref<engine::Text> txt_MoveTitle;
    engine::Ref<engine::Image> image_ModeBG;
    engine::Ref<engine::Text> txt_RemainTime;
    engine::Ref<engine::Object> go_EventType;
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Text> txt_EvnetType;
    engine::Ref<engine::Button> btn_Move;
    uint8_t notiType = 0;
    ExpireTimer expireTimer;
};

class MainMenuToDoAchieveItemUI : public engine::Cloneable<MainMenuToDoAchieveItemUI, UIBase> {
public:
    engine::Ref<engine::Text> txt_Title;
    engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
    engine::Ref<engine::Text> txt_RewardTitle;
};

class MainMenuToDoPlayerItemUI : public engine::Cloneable<MainMenuToDoPlayerItemUI, UIBase> {
public:
    static constexpr int kRankupID = 1200024;
    static constexpr int kLevelupID = 1200023;

    // The card of the roster with the player's unique id as a large card, and the kind of
    // upgrade; nothing for no player.
    void Apply(const std::shared_ptr<PlayerBase>& player, bool isRankup);
    // The team management scene's lineup page.
    void OnClick_PlayerUpgrade();
    void Awake() override;

    // Not used.
    std::function<void(int)> onClickPlayerUpgrade;
    engine::Ref<engine::Text> txt_Upgrade;
    engine::Ref<engine::Object> go_CardRoot;
    engine::Ref<engine::Button> btn_PlayerUpgrade;
    int upgradePlayerUID = 0;
};

} // namespace MainMenu
