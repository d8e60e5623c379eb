/*
 * Numbers the items of a loop scroll view, listens to its paging snap and passes on the index of
 * the item at the snap's page. Apply prepares the items, wires the events, reports the starting
 * item and schedules the first automatic turn. Each settled page then replaces the pending turn
 * with a new one, so the carousel keeps going until a drag cancels it, and resumes when a page
 * settles again.
 */
#include "ui/scroll/UnitLoopScrollUI.h"

#include "engine/core/Routine.h"

namespace Unit {

// With a unitScroll, count items are taken from its pool. Without one, the children already under
// the loop content are numbered and count plays no part.
std::vector<engine::Ref<UnitLoopScrollItem>> UnitLoopScrollUI::Apply(int count) {
    std::vector<engine::Ref<UnitLoopScrollItem>> items;
    if (unitScroll) {
        if (!mInit) unitScroll->Init();
        unitScroll->RemoveAll();
        unitScroll->SetEnable(true);
        // A carousel that can turn again takes drags again.
        if (uiSnap) uiSnap->dragBlock = count <= 1;
        if (count < 1) {
            unitScroll->SetEnable(false);
        } else {
            for (int index = 0; index < count; ++index) {
                engine::Ref<UnitLoopScrollItem> item = unitScroll->AddItem<UnitLoopScrollItem>();
                // A null is kept in the list so that place i still belongs to entry i, which
                // UnitFluidScrollUI relies on when it pairs items with entries.
                items.push_back(item);
                if (item) item->Apply(index);
            }
            if (count == 1) unitScroll->SetEnable(false);
        }
    } else if (uiLoopScroll && uiLoopScroll->content) {
        engine::Ref<engine::Object> holder = uiLoopScroll->content->gameObject();
        for (int index = 0; index < holder->ChildCount(); ++index) {
            engine::Ref<UnitLoopScrollItem> item = holder->Child(index)->GetComponent<UnitLoopScrollItem>();
            // The index counts children, not items: if the second of three children has no item
            // component, the others get 0 and 2.
            if (!item) continue;
            items.push_back(item);
            item->Apply(index);
        }
    }
    if (uiLoopScroll) {
        uiLoopScroll->Initialize();
        uiLoopScroll->onDragBegin().RemoveAllListeners();
        engine::Ref<UnitLoopScrollUI> self(this);
        uiLoopScroll->onDragBegin() + LoopScrollRect::DragEvent::Listener([self] {
            if (self) engine::CancelInvoke(self, kNextScreen);
        });
    }
    int centre = 0;
    if (uiSnap) {
        engine::Ref<UnitLoopScrollUI> self(this);
        uiSnap->onPageChanged.RemoveAllListeners();
        uiSnap->onPageChanged.AddListener([self](int page) {
            if (UnitLoopScrollUI* ui = self.Get()) ui->OnChangedPage(page);
        });
        uiSnap->onPageChanging.RemoveAllListeners();
        uiSnap->onPageChanging.AddListener([self](int page) {
            if (UnitLoopScrollUI* ui = self.Get()) ui->OnChangeingPage(page);
        });
        centre = std::max(GetCenterIndex(uiSnap->startingPage), 0);
    }
    mInit = true;
    onChangingItem.Invoke(centre);
    onChangeItem.Invoke(centre);
    if (isAnimation) ScheduleTurn();
    return items;
}

void UnitLoopScrollUI::ChangePage(int page) {
    if (uiSnap) uiSnap->ChangePage(page);
}

void UnitLoopScrollUI::ScheduleTurn() {
    engine::Ref<UnitLoopScrollUI> self(this);
    // The turn is filed under this object and kNextScreen; both CancelInvoke calls must use the
    // same pair to reach it.
    engine::Invoke(self, kNextScreen, animationTime, [self] {
        if (UnitLoopScrollUI* ui = self.Get()) ui->NextScreen();
    });
}

int UnitLoopScrollUI::GetCenterIndex(int page) {
    // Cleared first, so a page without a child leaves no stale centre object behind.
    mCenterObject = {};
    if (!uiLoopScroll || !uiLoopScroll->content) return -1;
    engine::Ref<engine::Object> holder = uiLoopScroll->content->gameObject();
    if (page < 0 || page >= holder->ChildCount()) return -1;
    mCenterObject = holder->Child(page);
    engine::Ref<UnitLoopScrollItem> item = mCenterObject ? mCenterObject->GetComponent<UnitLoopScrollItem>()
                                                         : engine::Ref<UnitLoopScrollItem>();
    return item ? item->scrollIndex() : -1;
}

void UnitLoopScrollUI::OnChangeingPage(int page) {
    const int index = GetCenterIndex(page);
    if (index >= 0) onChangingItem.Invoke(index);
}

void UnitLoopScrollUI::OnChangedPage(int page) {
    // Cancelling before scheduling leaves one pending turn at most and gives every settled page
    // the full wait, also after a turn by hand.
    engine::CancelInvoke(engine::Ref<UnitLoopScrollUI>(this), kNextScreen);
    if (isAnimation) ScheduleTurn();
    const int index = GetCenterIndex(page);
    if (index >= 0) onChangeItem.Invoke(index);
}

void UnitLoopScrollUI::NextScreen() {
    // At the last item the loop view is made to update its next item before the snap is told to
    // page on.
    if (uiLoopScroll && uiLoopScroll->IsLastItem()) uiLoopScroll->ForceUpdateNextItem();
    if (uiSnap) uiSnap->NextPage();
}

} // namespace Unit
