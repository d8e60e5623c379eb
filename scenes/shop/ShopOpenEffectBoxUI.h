#pragma once
// ShopOpenEffectBoxUI: the opening effect of a purchase (main UI root slot ShopOpenEffectBoxUI,
// depth 990, template "Common/Shop/ShopOpenEffectBoxUI"). Draws and packs start on an opening page
// with the bought item; other purchases go straight to the rewards one by one; after the last
// reward, or on skip, a final grid shows them all, ten a page. It moves only on touches.
//
// Rewards always come in one order: the cards, the items, then cash, gold and golden balls (each
// money kind only when above 0, shown as the item standing for it). The counters are plain ints,
// so a package of any size is dealt and paged without wrapping.
//
//   ShopOpenEffectBoxUI::Open(package);
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class PlayerBase;

namespace Net {
class RewardPackageList;
} // namespace Net

namespace Unit {
class UnitItemUI;
class UnitPitchUI;
class UnitSkillUI;
class UnitStatUI;
class UnitStringUI;
} // namespace Unit

class ShopOpenEffectBoxUI : public engine::Cloneable<ShopOpenEffectBoxUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(OpenEffectStateType, int, (None, 0), (OpenShopItem, 1), (ShowItemEach, 2), (FinalResult, 3))

    static constexpr int kDepth = 990;
    static constexpr int kLabelIDs[] = {2300047, 2300048, 2300051, 2300049, 2300050, 2300050, 2300048};
    // Slots of the final grid: two rows of five.
    static constexpr int kPageSlots = 10;
    static constexpr int kRowSlots = 5;

    // One reward: a card, or an item (a money reward as its money item) with its count.
    struct Reward {
        std::shared_ptr<PlayerBase> card;
        int itemTID = 0;
        int64_t count = 0;
    };

    // One reward shown: a card with its stats, pitches and skills, or an item with its name.
    class ItemListInfoUI {
    public:
        // The card under go_PlayerRoot removed, every part hidden.
        void Init();
        // The large card in the final grid, else the opening-effect card; nothing without a card.
        void Apply(const std::shared_ptr<PlayerBase>& card, bool isFinal);
        void Apply(int itemTID, int64_t count);
        void Apply(const Reward& reward, bool isFinal);
        void SetPlayerInfo(bool isActive, const PlayerBase* card);
        void InitStatKind(bool isPitcher, const PlayerBase* card);
        void SetPlayerStat(const PlayerBase* card);
        void SetPlayerPitchInfo(const PlayerBase* card);
        void SetPlayerSkillInfo(const PlayerBase* card);
        void SetActiveItemInfo(bool isActive);
        void SetActiveMain(bool isActive);

        engine::Ref<engine::Object> go_MainInfo;
        engine::Ref<engine::Object> go_PlayerRoot;
        engine::Ref<engine::Object> go_PlayerInfo;
        engine::Ref<Unit::UnitStatUI> unitStatUI;
        engine::Ref<Unit::UnitPitchUI> unitPitchUI;
        engine::Ref<Unit::UnitSkillUI> unitSkillUI;
        engine::Ref<engine::Object> go_ItemRoot;
        engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
        engine::Ref<engine::Object> go_ItemName;
    };

    // Opens the slot in front, runs Init and Apply; none (logged) without the root or the template.
    static engine::Ref<ShopOpenEffectBoxUI> Open(const std::shared_ptr<Net::RewardPackageList>& package);
    static bool IsActive();
    static void Close();

    // The package's rewards in the reward order.
    static std::vector<Reward> GetRewardList(const Net::RewardPackageList& package);
    // The bought item: the goods entry's for the shop, the to-do offer's or free item's for those
    // purchases; 0 when none is known.
    static int GetBoughtItemTID(const Net::RewardPackageList& package);

    // Nothing without a package; else the counters and the grid reset, then the first page.
    void Apply(const std::shared_ptr<Net::RewardPackageList>& package);

    void OnClick_ItemOpen();
    void OnClick_ShowNextItem();
    void OnClick_ShowAll();
    void OnClick_NextGroup();
    void OnClickClose();
    void OnClickOk();
    void Closed();
    bool isExistNextPage() const { return currPage < totalPage; }

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Awake() override;

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    // Opening page.
    engine::Ref<engine::Object> go_OpenShopItem;
    engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
    engine::Ref<engine::Text> txt_ItemCount;
    engine::Ref<engine::Object> go_ShowAllBtn;
    engine::Ref<engine::Button> btn_ItemOpen;
    // One-by-one page.
    engine::Ref<engine::Object> go_ShowItemEach;
    ItemListInfoUI uiShowItemInfo;
    engine::Ref<engine::Object> go_RemainItemInfo;
    engine::Ref<engine::Text> txt_RemainCount;
    engine::Ref<engine::Object> go_SkipBtn;
    engine::Ref<engine::Button> btn_ShowNextItem;
    // Final page.
    engine::Ref<engine::Object> go_FinalResult;
    engine::Ref<engine::Object> go_GridUpper;
    engine::Ref<engine::Object> go_GridLower;
    std::vector<ItemListInfoUI> uiItemListInfo;
    engine::Ref<engine::Object> go_NextBtn;
    engine::Ref<engine::Object> go_TouchScreenBtn;
    engine::Ref<engine::Button> btn_Close;

    std::shared_ptr<Net::RewardPackageList> packageList;
    std::vector<Reward> rewardList;
    OpenEffectStateType currState = OpenEffectStateType::None;
    int currShowIndex = 0;
    int totalItemCount = 0;
    int totalPage = 1;
    int currPage = 1;
    int itemSetCount = 0;

private:
    void SetStaticUIs();
    void InitPackageListInfo();
    void CheckPackageItemCount();
    void SetOpenState();
    void SetShopItemInfo();
    void ShowPackageItem();
    void SetItemInfo(ItemListInfoUI& info, const Reward& reward, bool isFinal);
    void SetRemainItemInfo();
    void SetPackListInfo();
    void SetEffectPageState();
    void CheckButtonState();
};
