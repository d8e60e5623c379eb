#pragma once
// Unit::UnitFluidScrollUI: a picker of text entries, one selected and highlighted. Up to four
// entries stand in a short vertical list under a vertical paging snap; more turn in an endless
// carousel holding the entries twice, whose selection stands two places after the snap's page.
// Every change of selection goes to the caller's onChanged.
//
//   Unit::UnitFluidScrollUI::SetInfo info;
//   info.defaultIndex = 1;   // counted from 1
//   info.lstDetailItem.emplace_back("3 days", 3, Unit::UnitFluidScrollItemUI::ItemType::Default);
//   picker->Apply(std::make_shared<Unit::UnitFluidScrollUI::SetInfo>(std::move(info)));
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollSnap.h"
#include "tables/MoneyType.h"
#include "ui/UIBase.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/UnitLoopScrollUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Unit {

class UnitFluidScrollItemUI : public engine::Cloneable<UnitFluidScrollItemUI, UnitLoopScrollItem> {
public:
    ENGINE_ENUM_IN_CLASS(ItemType, int, (Default, 0), (Cost, 1))
    ENGINE_ENUM_IN_CLASS(State, int, (NonSelected, 0), (Selected, 1), (Disable, 2))

    engine::Ref<engine::Text> text_DefaultName;
    engine::Ref<engine::Text> text_Cost;
    engine::Ref<engine::Image> image_Cost;
    engine::Ref<engine::Object> group_Default;
    engine::Ref<engine::Object> group_Cost;
    ItemType itemType = ItemType::Default;

    int32_t value() const { return mValue; }
    State state() const { return mState; }
    MoneyType moneyType() const { return mMoneyType; }

    using UnitLoopScrollItem::Apply;
    void Apply(const std::string& text, int32_t UID, ItemType type, MoneyType money, State itemState);
    // The other item's value and name text, coloured by this item's own state and type.
    void Apply(const engine::Ref<UnitFluidScrollItemUI>& itemUI);
    void ApplyColor();
    void SetState(State itemState) { mState = itemState; }
    // The price for a Cost item, the name for a Default item.
    std::string NameText() const;

private:
    int32_t mValue = 0;
    State mState = State::NonSelected;
    MoneyType mMoneyType = MoneyType::Gold;
};

class UnitFluidScrollUI : public engine::Cloneable<UnitFluidScrollUI, UIBase> {
public:
    static constexpr int INFINITE_SELECT_OFFSET = 2;
    static constexpr int INFINITE_MULTIFLY_COUNT = 2;
    static constexpr int LIMITED_MAX_ITEM_COUNT = 4;

    struct DetailItem {
        std::string text;
        int32_t UID = 0;
        bool isDisable = false;
        UnitFluidScrollItemUI::ItemType itemType = UnitFluidScrollItemUI::ItemType::Default;
        MoneyType moneyType = MoneyType::Gold;

        DetailItem(std::string entryText, int32_t uid, UnitFluidScrollItemUI::ItemType type,
                   MoneyType money = MoneyType::Gold)
            : text(std::move(entryText)), UID(uid), itemType(type), moneyType(money) {}
    };
    struct SetInfo {
        // Counted from 1 by the caller; from 0 once applied.
        int32_t defaultIndex = 0;
        bool isScrollBlock = false;
        std::string headTitle;
        std::vector<DetailItem> lstDetailItem;
        std::function<void(const engine::Ref<UnitFluidScrollItemUI>&)> onChanged;
    };
    struct InfinityScrollUI {
        engine::Ref<engine::Object> scrollGroup;
        engine::Ref<engine::HorizontalScrollSnap> scrollSnap;
        engine::Ref<LoopScrollRect> scrollRect;
        engine::Ref<UnitLoopScrollUI> loopScrollUI;
    };
    struct LimitScrollUI {
        engine::Ref<engine::Object> scrollGroup;
        engine::Ref<engine::VerticalScrollSnap> scrollSnap;
        engine::Ref<engine::ScrollRect> scrollRect;
        engine::Ref<UnitScrollRectUI> scrollRectUI;
    };

    engine::Ref<engine::Text> text_HeadTitle;
    engine::Ref<engine::Object> frame_Blokcing;
    LimitScrollUI limitScrollUI;
    InfinityScrollUI infinityScrollUI;
    engine::Ref<UnitFluidScrollItemUI> prevItemUI;

    engine::Ref<UnitFluidScrollItemUI> selectedItemUI() const { return mSelectedItemUI; }
    const std::vector<engine::Ref<UnitFluidScrollItemUI>>& lstScrollItem() const { return mItems; }
    const std::shared_ptr<SetInfo>& setInfo() const { return mSetInfo; }
    bool isInfinite() const { return mSetInfo && mSetInfo->lstDetailItem.size() > LIMITED_MAX_ITEM_COUNT; }

    void Init() override { mItems.clear(); }
    // Takes the record over: defaultIndex counted from 0, entries doubled or reversed.
    void Apply(std::shared_ptr<SetInfo> info);
    // Back to the default entry.
    void Reset();

    void OnStartFromScrollSnap();
    void OnPageChangedInInfiniteScroll(int index);
    void OnPageChangedInLimitedScroll(int currPage);

private:
    std::shared_ptr<SetInfo> mSetInfo = std::make_shared<SetInfo>();
    std::vector<engine::Ref<UnitFluidScrollItemUI>> mItems;
    engine::Ref<UnitFluidScrollItemUI> mSelectedItemUI;
    int mLimitedListener = 0;

    void SetupInfinite();
    void SetupLimited();
    int InfinitePage() const;
    void ResetInfinite();
    void ResetLimited();
    void Refresh(int index);
    static UnitFluidScrollItemUI::State StateOf(const DetailItem& entry);
};

} // namespace Unit
