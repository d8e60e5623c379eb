#pragma once
// Unit::UnitLoopScrollUI: a paged carousel over a loop scroll view. Each item learns its index,
// a horizontal paging snap stops the ring on whole pages, the item at the snap's page is
// reported while it moves and once it settles, and with animation on the carousel turns a
// page by itself animationTime seconds after every settled page until a drag begins.
//
//   carousel->onChangeItem.AddListener([](int index) { ... });
//   carousel->Apply(pictureCount);
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/UiEvent.h"
#include "ui/UIBase.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <cstdint>
#include <vector>

namespace Unit {

class UnitLoopScrollItem : public engine::Cloneable<UnitLoopScrollItem, UIBase> {
public:
    int32_t scrollIndex() const { return mScrollIndex; }
    // Records the index; derived items show the entry of that index.
    virtual void Apply(int32_t index) { mScrollIndex = index; }

private:
    int32_t mScrollIndex = 0;
};

class UnitLoopScrollUI : public engine::Cloneable<UnitLoopScrollUI, UIBase> {
public:
    using OnChangeItem = engine::UiEvent<int>;
    static constexpr const char* kNextScreen = "NextScreen";

    engine::Ref<UnitScrollRectUI> unitScroll;
    engine::Ref<LoopScrollRect> uiLoopScroll;
    engine::Ref<engine::HorizontalScrollSnap> uiSnap;
    bool isAnimation = true;
    // Seconds of game time between a settled page and the next automatic turn.
    float animationTime = 2;
    OnChangeItem onChangingItem;
    OnChangeItem onChangeItem;

    engine::Ref<engine::Object> centerObject() const { return mCenterObject; }

    // Fills and starts the carousel; entries may be none when the template lacks the item.
    std::vector<engine::Ref<UnitLoopScrollItem>> Apply(int count);
    void SetAnimation(bool bAni) { isAnimation = bAni; }
    void ChangePage(int page);

    // The item index at the loop content's child `page`, -1 without one.
    int GetCenterIndex(int page);
    void OnChangeingPage(int page);
    void OnChangedPage(int page);
    // The automatic turn.
    void NextScreen();

private:
    engine::Ref<engine::Object> mCenterObject;
    bool mInit = false;

    void ScheduleTurn();
};

} // namespace Unit
