#pragma once
// The list widgets around the scroll views:
//   Unit::UnitScrollRectUI   pooled items in a scroll view's content, start and end tests
//   Unit::UnitScrollSnap     horizontal centring snap with an optional endless wrap
//   Unit::UnitScrollArrowUI  more-before and more-after indicators of a scroll view
//   Unit::UnitPaginationUI   a page marker in a club's colour
//   Unit::UnitNavigationUI   a navigation bar coloured by division
//
//   list->RemoveAll();
//   for (auto& row : rows) list->AddItem<RowUI>()->Apply(row);
//   list->ResetPosition();
#include "app/ObjectPool.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"
#include "ui/color/ColorSetter.h"
#include "ui/color/UIColorGroup.h"

#include <cstdint>
#include <vector>

namespace Unit {

class UnitScrollRectUI : public engine::Cloneable<UnitScrollRectUI, UIBase> {
public:
    static constexpr int kInitCount = 10;
    static constexpr int kStepCount = 5;

    engine::Ref<engine::ScrollRect> scrollRectObject;
    engine::Ref<engine::Object> itemTemplate;
    // Row of the UI load table naming the item template; 0 or less: itemResc names it.
    int32_t templateID = 0;
    UIResc itemResc;
    bool isReposition = false;

    engine::Ref<engine::ScrollRect> scrollRect() const { return scrollRectObject; }
    engine::Ref<engine::RectTransform> content() const;
    bool isValid() const;
    engine::Ref<ObjectPool> goPool() const { return mGoPool; }
    const std::vector<engine::Ref<engine::Object>>& list() const { return mList; }
    int count() const { return static_cast<int>(mList.size()); }
    void ScrollRectObject(const engine::Ref<engine::ScrollRect>& view) { scrollRectObject = view; }

    void Init() override;
    // Loads the template once, makes the pool once; later calls change nothing.
    void MakeObjectPool(int initCnt, int stepCnt);

    // An item from the pool at the content's end, none while not valid.
    engine::Ref<engine::Object> AddItem();
    template <class T>
    engine::Ref<T> AddItem() {
        engine::Ref<engine::Object> item = AddItem();
        return item ? item->GetComponent<T>() : engine::Ref<T>();
    }
    // The content's child at idx in sibling order; none outside.
    engine::Ref<engine::Object> FindItem(int idx) const;
    template <class T>
    engine::Ref<T> FindItem(int idx) const {
        engine::Ref<engine::Object> item = FindItem(idx);
        return item ? item->GetComponent<T>() : engine::Ref<T>();
    }
    // The content's child at idx back into the pool; nothing outside.
    void RemoveItem(int idx);
    // The first child carrying this component back into the pool.
    template <class T>
    void RemoveItem(const engine::Ref<T>& component) {
        engine::Ref<engine::RectTransform> holder = content();
        if (!isValid() || !component) return;
        for (int i = 0; i < holder->gameObject()->ChildCount(); ++i) {
            engine::Ref<engine::Object> child = holder->gameObject()->Child(i);
            if (child && child->GetComponent<T>() == component) {
                Release(child);
                return;
            }
        }
    }
    // Every child of the content, also those not added here, back into the pool.
    void RemoveAll();

    // Content back to the start along the horizontal axis when it scrolls so, else the vertical.
    void ResetPosition();
    // The content's layout rebuilt in this frame's late step.
    void Reposition();
    void SetEnable(bool bEnable);
    // Horizontal: within half an item of the left end.
    bool IsStartPosition() const;
    // Horizontal: within half an item of the right end; vertical: the bottom reached.
    bool IsEndPosition() const;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<ObjectPool> mGoPool;
    std::vector<engine::Ref<engine::Object>> mList;
    bool mListMade = false;

    float ItemWidth() const;
    void Release(const engine::Ref<engine::Object>& item);
};

class UnitScrollSnap : public engine::Cloneable<UnitScrollSnap>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    using OnCenter = engine::UiEvent<int>;
    using OnCentering = engine::UiEvent<int>;
    using OnDragBegin = engine::UiEvent<>;
    using OnDragging = engine::UiEvent<>;
    using OnDragEnd = engine::UiEvent<>;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> centerObject;
    // Easing rate of a snap, per second.
    float speed = 5;
    bool autoInit = false;
    bool loop = false;
    OnCenter onCenter;
    OnCentering onCentering;
    OnDragBegin onBeginDrag;
    OnDragging onDrag;
    OnDragEnd onEndDrag;
    // Distance between neighbouring items in x, whole units; 0: measured.
    int32_t distOnChild = 0;

    int centerIndex() const { return mCenterIndex; }
    engine::Ref<engine::RectTransform> content() const;
    bool isInit() const { return mInit; }

    // Takes the content's children; stops without a scroll view or children.
    void Init();
    // Eases to the item; nothing before a successful Init.
    void Move(int index);
    void Next();
    void Prev();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::RectTransform>> mChilds;
    std::vector<float> mDistances;
    std::vector<float> mDistReposition;
    bool mInit = false;
    bool mDrag = false;
    bool mSendMsg = false;
    bool mUpdate = false;
    bool mMove = false;
    int mNearestIndex = -1;
    int mCenterIndex = 0;

    void MeasureDistance();
    void SnapTo(float target);
    void Wrap();
};

class UnitScrollArrowUI : public engine::Cloneable<UnitScrollArrowUI, UIBase> {
public:
    engine::Ref<engine::ScrollRect> targetScroll;
    engine::Ref<engine::Object> moreMinObject;
    engine::Ref<engine::Object> moreMaxObject;
    bool isPlayOnStart = true;

    bool isInit() const { return mIsInit; }
    bool isValid() const { return static_cast<bool>(targetScroll); }
    // Keeps the view's, first and last item's rectangles; each missing piece logs and stops.
    void Init() override;
    bool IsMoreMin() const;
    bool IsMoreMax() const;

    void Start() override;
    void FixedUpdate() override;

private:
    bool mIsInit = false;
    engine::Ref<engine::RectTransform> mTargetContent;
    engine::Rect mMinItemRect{};
    engine::Rect mMaxItemRect{};
    engine::Rect mScrollRect{};
};

class UnitPaginationUI : public engine::Cloneable<UnitPaginationUI, UIBase> {
public:
    engine::Ref<ColorSetter> colorSetter;
    engine::Ref<engine::Toggle> toggle;

    void Apply(int32_t teamTID);
    void Apply(uint8_t teamGroupTID);
    void SetSelect(bool bSelect);
    void SetToggleSelect(bool bSelect);
};

class UnitNavigationUI : public engine::Cloneable<UnitNavigationUI, UIBase> {
public:
    engine::Ref<Vark::UI::UIColorGroup> ui_ColorGroup;
    // One state per division.
    std::vector<Vark::UI::ColorUnit::State> colorState;

    // selDivision counted from 1; outside the states: an error line and nothing changed.
    void SetDivisionNaviInfo(uint8_t selDivision);
};

} // namespace Unit
