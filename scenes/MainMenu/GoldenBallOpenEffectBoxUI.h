#pragma once
// GoldenBallOpenEffectBoxUI: the opening effect of the golden-ball reward box (main UI root slot
// GoldenBallOpenEffectBoxUI, depth 990, template "Common/Shop/GoldenBallOpenEffectBoxUI"), in four
// pages: the box, the tier experience gained with the tier progress before and after, the rewards
// one by one (gold, then the cards, then the bonus items), and a final view of the base rewards
// (experience, gold, cards) and the bonus items in two grids. It moves only on touches.
//
//   GoldenBallOpenEffectBoxUI::Open(rewards, tierExp);
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/shop/ShopOpenEffectBoxUI.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class SliderUI;

namespace Net {
class RewardPackageList;
} // namespace Net

namespace Unit {
class UnitItemUI;
class UnitStringUI;
} // namespace Unit

class GoldenBallOpenEffectBoxUI : public engine::Cloneable<GoldenBallOpenEffectBoxUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(OpenEffectStateType, int, (None, 0), (OpenShopItem, 1), (ExpResult, 2), (ShowItemEach, 3),
                         (FinalResult, 4))

    // A reward shown the way the shop's opening effect shows it.
    using ItemListInfoUI = ShopOpenEffectBoxUI::ItemListInfoUI;
    using Reward = ShopOpenEffectBoxUI::Reward;

    static constexpr int kDepth = 990;
    static constexpr int kLabelIDs[] = {2300047, 2300048, 2300048, 2300048, 2300049,
                                        2300050, 2300050, 2300050, 2300054, 2300054};

    // Opens the slot in front, runs Init and Apply; none (logged) without the root or the template.
    static engine::Ref<GoldenBallOpenEffectBoxUI> Open(const std::shared_ptr<Net::RewardPackageList>& rewards,
                                                       int32_t tierExp);
    static bool IsActive();
    static void Close();

    // The rewards one by one: the gold, the cards, then the items.
    static std::vector<Reward> GetRewardList(const Net::RewardPackageList& rewards);

    // Nothing without rewards; else the counters and grids reset, then the opening page.
    void Apply(const std::shared_ptr<Net::RewardPackageList>& rewards, int32_t tierExp);

    void OnClick_ItemOpen();
    void OnClick_NextStep();
    void OnClick_ShowNextItem();
    void OnClick_ShowAll();
    void OnClickClose();
    void OnClickOk();
    void Closed();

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
    // Experience page.
    engine::Ref<engine::Object> go_ExpResultInfo;
    engine::Ref<Unit::UnitItemUI> unit_TierIconInfo;
    engine::Ref<engine::Text> txt_RemainCountAll;
    engine::Ref<engine::Image> img_Tier;
    engine::Ref<engine::Text> txt_TierLevel;
    engine::Ref<engine::Text> txt_Point;
    engine::Ref<engine::Text> txt_MaxPoint;
    engine::Ref<SliderUI> sliderUI_Prev;
    engine::Ref<SliderUI> sliderUI_Curr;
    engine::Ref<engine::Button> btn_NextStep;
    // One-by-one page.
    engine::Ref<engine::Object> go_ShowItemEach;
    ItemListInfoUI uiShowItemInfo;
    engine::Ref<engine::Object> go_RemainItemInfo;
    engine::Ref<engine::Text> txt_RemainCount;
    engine::Ref<engine::Object> go_BonusTitle;
    engine::Ref<engine::Object> go_SkipBtn;
    engine::Ref<engine::Button> btn_ShowNextItem;
    // Final page.
    engine::Ref<engine::Object> go_FinalResult;
    engine::Ref<engine::Object> go_GridBaseRewards;
    std::vector<ItemListInfoUI> uiBaseRewardInfo;
    engine::Ref<engine::Object> go_FinalBonusTitle;
    engine::Ref<engine::Object> go_GridBonusRewards;
    std::vector<ItemListInfoUI> uiBonusRewardInfo;
    engine::Ref<engine::Object> go_TouchScreenBtn;
    engine::Ref<engine::Button> btn_Close;

    std::shared_ptr<Net::RewardPackageList> rewardList;
    std::vector<Reward> rewardOrder;
    int32_t rewardTierExp = 0;
    OpenEffectStateType currState = OpenEffectStateType::None;
    int currShowIndex = 0;
    int totalItemCount = 0;
    int baseItemCount = 0;
    int bonusItemCount = 0;

private:
    void SetStaticUIs();
    void InitPackageListInfo();
    void CheckPackageItemCount();
    void SetOpenState();
    void SetShopItemInfo();
    void SetEffectPageState();
    void SetExpResultInfo();
    void SetTierExp();
    void ShowPackageItem();
    void SetRemainItemInfo();
    void SetPackListInfo();
    void SetBaseRewardList();
    void SetBonusRewardList();
    void CheckButtonState();
};
