/*
 * Fills a picker from a record of entries and keeps one of them highlighted. Apply chooses between
 * the carousel and the short list by the number of entries, lets the matching setup build the
 * items into mItems, and ends in a reset that moves the snap to the default entry. From then on
 * the page events of the two snaps arrive as indices into mItems, and Refresh moves the highlight
 * from prevItemUI to the new item. Both setups rearrange the entries in the record, so positions
 * in mItems follow the rearranged order and not the caller's.
 */
#include "ui/scroll/UnitFluidScrollUI.h"

#include "model/Utility.h"
#include "ui/UIUtil.h"
#include "ui/color/ColorSetterUtil.h"

#include <algorithm>

namespace Unit {

// ---- UnitFluidScrollItemUI

void UnitFluidScrollItemUI::Apply(const std::string& text, int32_t UID, ItemType type, MoneyType money,
                                  State itemState) {
    mValue = UID;
    mState = itemState;
    mMoneyType = money;
    itemType = type;
    if (group_Cost) group_Cost->SetActive(type == ItemType::Cost);
    if (group_Default) group_Default->SetActive(type == ItemType::Default);
    if (type == ItemType::Default) {
        UIUtil::SetText(text_DefaultName, text);
    } else if (type == ItemType::Cost) {
        if (image_Cost) Manage::Utility::SetMoneyIcon(image_Cost, money, true);
        UIUtil::SetText(text_Cost, text);
    }
    // Comes last because ApplyColor reads the state and type stored above.
    ApplyColor();
}

void UnitFluidScrollItemUI::Apply(const engine::Ref<UnitFluidScrollItemUI>& itemUI) {
    if (!itemUI) return;
    mValue = itemUI->value();
    // Only the value and the name label are taken over; state, type and money type stay this
    // item's own, so the colour does not follow the other item.
    if (text_DefaultName) text_DefaultName->text = itemUI->NameText();
    ApplyColor();
}

void UnitFluidScrollItemUI::ApplyColor() {
    ColorSetter::State colour = ColorSetter::State::Normal;
    switch (mState) {
        case State::NonSelected: colour = ColorSetter::State::Custom0; break;
        case State::Selected: colour = ColorSetter::State::Custom1; break;
        case State::Disable: colour = ColorSetter::State::Custom2; break;
    }
    if (itemType == ItemType::Cost) {
        if (image_Cost) ColorSetterUtil::SetColorSetter(engine::Ref<engine::Graphic>(image_Cost), colour);
        if (text_Cost) ColorSetterUtil::SetColorSetter(engine::Ref<engine::Graphic>(text_Cost), colour);
    } else if (itemType == ItemType::Default) {
        if (text_DefaultName) ColorSetterUtil::SetColorSetter(engine::Ref<engine::Graphic>(text_DefaultName), colour);
    }
}

std::string UnitFluidScrollItemUI::NameText() const {
    if (itemType == ItemType::Cost) return text_Cost ? text_Cost->text.value() : std::string();
    if (itemType == ItemType::Default) return text_DefaultName ? text_DefaultName->text.value() : std::string();
    return {};
}

// ---- UnitFluidScrollUI

UnitFluidScrollItemUI::State UnitFluidScrollUI::StateOf(const DetailItem& entry) {
    // An entry does not start as Selected; Refresh gives out the highlight once the items exist.
    return entry.isDisable ? UnitFluidScrollItemUI::State::Disable : UnitFluidScrollItemUI::State::NonSelected;
}

void UnitFluidScrollUI::Apply(std::shared_ptr<SetInfo> info) {
    if (!info) return;
    mSetInfo = std::move(info);
    // The caller's record itself is changed: a default of 3 becomes 2, and 0 stays 0. Applying the
    // same record again would shift it once more and rearrange its entries again, so each call
    // needs a freshly filled one.
    mSetInfo->defaultIndex = std::max(mSetInfo->defaultIndex - 1, 0);
    if (frame_Blokcing) frame_Blokcing->SetActive(mSetInfo->isScrollBlock);
    mItems.clear();
    // Decided before the entries are doubled. Doubling only raises the count (5 becomes 10), so
    // Reset later takes the same branch.
    if (isInfinite())
        SetupInfinite();
    else
        SetupLimited();
    UIUtil::SetText(text_HeadTitle, mSetInfo->headTitle);
}

void UnitFluidScrollUI::SetupInfinite() {
    InfinityScrollUI& parts = infinityScrollUI;
    if (parts.scrollGroup) parts.scrollGroup->SetActive(true);
    if (limitScrollUI.scrollGroup) limitScrollUI.scrollGroup->SetActive(false);
    std::vector<DetailItem>& entries = mSetInfo->lstDetailItem;
    // The count is fixed before the loop because the vector grows inside it. Entries A to E become
    // A to E twice, so positions i and i + n show the same entry.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) entries.push_back(entries[i]);
    engine::Ref<UnitFluidScrollUI> self(this);
    if (parts.scrollSnap) parts.scrollSnap->onStart = [self] {
            if (UnitFluidScrollUI* ui = self.Get()) ui->OnStartFromScrollSnap();
        };
    if (limitScrollUI.scrollRectUI) limitScrollUI.scrollRectUI->ScrollRectObject(parts.scrollRect);
    if (parts.loopScrollUI) {
        // Clearing first keeps a second Apply from stacking listeners. The loop view's Apply below
        // already fires this event before it returns; mItems is still empty then, so the handler
        // ignores it.
        parts.loopScrollUI->onChangingItem.RemoveAllListeners();
        parts.loopScrollUI->onChangingItem.AddListener([self](int index) {
            if (UnitFluidScrollUI* ui = self.Get()) ui->OnPageChangedInInfiniteScroll(index);
        });
        const std::vector<engine::Ref<UnitLoopScrollItem>> items =
            parts.loopScrollUI->Apply(static_cast<int>(entries.size()));
        for (size_t index = 0; index < items.size() && index < entries.size(); ++index) {
            engine::Ref<UnitFluidScrollItemUI> item = engine::Ref<UnitFluidScrollItemUI>::Cast(items[index]);
            if (!item) continue;
            // Two overloads are needed: this one records the place in the ring that the loop view
            // reports back, the next one fills in the entry.
            item->Apply(static_cast<int32_t>(index));
            const DetailItem& entry = entries[index];
            item->Apply(entry.text, entry.UID, entry.itemType, entry.moneyType, StateOf(entry));
            mItems.push_back(item);
        }
    }
    ResetInfinite();
}

// The snap page that puts the default entry in the selected place, INFINITE_SELECT_OFFSET after
// it. With 10 items h is 5: default 0 gives (0 + 5 - 2) % 5 = 3, and 3 + 2 = 5 is the second copy
// of entry 0. Adding h keeps the sum from going negative, since the carousel holds more than four
// entries before doubling.
int UnitFluidScrollUI::InfinitePage() const {
    const int c = static_cast<int>(mItems.size());
    const int h = c / 2;
    if (h < 1) return 0;
    return ((mSetInfo->defaultIndex + h - INFINITE_SELECT_OFFSET) % h) % c;
}

void UnitFluidScrollUI::ResetInfinite() {
    const int c = static_cast<int>(mItems.size());
    if (c / 2 < 1) return;
    const int page = InfinitePage();
    if (engine::Ref<engine::HorizontalScrollSnap> snap = infinityScrollUI.scrollSnap) {
        snap->Reset();
        snap->ChangePage(page);
    }
    Refresh((page + INFINITE_SELECT_OFFSET) % c);
}

void UnitFluidScrollUI::OnStartFromScrollSnap() {
    engine::Ref<engine::HorizontalScrollSnap> snap = infinityScrollUI.scrollSnap;
    if (!snap || mItems.size() < 2) return;
    snap->ChangePage(InfinitePage());
    snap->Reset();
}

void UnitFluidScrollUI::OnPageChangedInInfiniteScroll(int index) {
    if (mItems.empty()) return;
    // The second addition and remainder bring a negative index into range: with 10 items, 9 gives
    // 1 and -3 gives -1, then 9.
    const int i = ((index + INFINITE_SELECT_OFFSET) % static_cast<int>(mItems.size()) + static_cast<int>(mItems.size())) %
                  static_cast<int>(mItems.size());
    Refresh(i);
    if (mSetInfo->onChanged) mSetInfo->onChanged(mItems[static_cast<size_t>(i)]);
}

void UnitFluidScrollUI::SetupLimited() {
    LimitScrollUI& parts = limitScrollUI;
    if (parts.scrollGroup) parts.scrollGroup->SetActive(true);
    if (infinityScrollUI.scrollGroup) infinityScrollUI.scrollGroup->SetActive(false);
    std::vector<DetailItem>& entries = mSetInfo->lstDetailItem;
    // The list is built back to front, so the first entry ends up last in mItems; ResetLimited
    // mirrors the default index to match.
    std::reverse(entries.begin(), entries.end());
    // Has to precede Init and RemoveAll, which work on whatever view the wrapper holds;
    // SetupInfinite hands it the carousel's view.
    if (parts.scrollRectUI) parts.scrollRectUI->ScrollRectObject(parts.scrollRect);
    if (parts.scrollRectUI) {
        parts.scrollRectUI->Init();
        parts.scrollRectUI->RemoveAll();
        if (parts.scrollSnap)
            for (const engine::Ref<engine::Object>& removed : parts.scrollSnap->RemoveAllChildren())
                engine::Object::Destroy(removed);
        for (const DetailItem& entry : entries) {
            engine::Ref<UnitFluidScrollItemUI> item = parts.scrollRectUI->AddItem<UnitFluidScrollItemUI>();
            if (!item) continue;
            mItems.push_back(item);
            item->Apply(entry.text, entry.UID, entry.itemType, entry.moneyType, StateOf(entry));
        }
    }
    ResetLimited();
}

void UnitFluidScrollUI::ResetLimited() {
    // The default's place in the reversed list: with 4 entries, default 0 is screen 3 and default
    // 3 is screen 0.
    const int s = static_cast<int>(mSetInfo->lstDetailItem.size()) - (mSetInfo->defaultIndex + 1);
    engine::Ref<engine::VerticalScrollSnap> snap = limitScrollUI.scrollSnap;
    if (!snap) return;
    snap->startingScreen = s;
    snap->Init();
    // Every Apply and Reset of the short list comes through here; a listener id other than 0 shows
    // that the handler is already attached.
    if (mLimitedListener == 0) {
        engine::Ref<UnitFluidScrollUI> self(this);
        mLimitedListener = snap->onSelectionPageChanged.AddListener([self](int page) {
            if (UnitFluidScrollUI* ui = self.Get()) ui->OnPageChangedInLimitedScroll(page);
        });
    }
    snap->UpdateLayout();
    snap->GoToScreen(s);
    Refresh(s);
}

void UnitFluidScrollUI::OnPageChangedInLimitedScroll(int currPage) {
    if (mItems.empty() || currPage < 0 || currPage >= static_cast<int>(mItems.size())) return;
    // The callback runs before Refresh, so inside it selectedItemUI still gives the previous
    // entry. The carousel refreshes first.
    if (mSetInfo->onChanged) mSetInfo->onChanged(mItems[static_cast<size_t>(currPage)]);
    Refresh(currPage);
}

void UnitFluidScrollUI::Reset() {
    if (isInfinite())
        ResetInfinite();
    else
        ResetLimited();
}

void UnitFluidScrollUI::Refresh(int index) {
    if (mItems.empty()) return;
    using State = UnitFluidScrollItemUI::State;
    const bool inRange = index >= 0 && index < static_cast<int>(mItems.size());
    engine::Ref<UnitFluidScrollItemUI> item = inRange ? mItems[static_cast<size_t>(index)] : engine::Ref<UnitFluidScrollItemUI>();
    if (!prevItemUI && item) {
        item->SetState(State::Selected);
        item->ApplyColor();
    }
    // The old item is cleared before the new one is marked, so choosing the same item again leaves
    // it Selected. A disabled item keeps its state and colour on both sides of the change.
    if (prevItemUI && prevItemUI->state() != State::Disable) {
        prevItemUI->SetState(State::NonSelected);
        prevItemUI->ApplyColor();
    }
    if (item && prevItemUI && item->state() != State::Disable) {
        item->SetState(State::Selected);
        item->ApplyColor();
    }
    // An index out of range keeps the last selected item but empties prevItemUI, so the next valid
    // index is handled as a first selection.
    if (inRange) mSelectedItemUI = item;
    prevItemUI = item;
}

} // namespace Unit
