#pragma once
// LongTouchUI: the global ring shown beside a held item (main UI root slot LongTouch, depth 1100,
// always active; only the ring group shows and hides). Active starts it: after the delay the ring
// shows on the item's side towards the screen's centre, above the item, and fills at the rate per
// second of game time. Inactive stops and hides it.
//
//   LongTouchUI::Active(item->position(), width, height);   // shown after 0.5 s, full at 1.5 s
//   LongTouchUI::Inactive();
//
// LongPressEventTrigger: on any UI element, raises onLongPress once it has been held for
// pressTime seconds of game time; a release or the pointer leaving it first cancels.
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "ui/UIBase.h"

#include <optional>

class LongTouchUI : public engine::Cloneable<LongTouchUI, UIBase> {
public:
    // Seconds of game time before the ring shows, and its fill per second.
    static constexpr float kDefaultDelay = 0.5f;
    static constexpr float kDefaultRate = 1.0f;
    // The ring's gap from the item's edges.
    static constexpr float kGap = 20.0f;

    static void Active(const engine::Vector3& touchedItemPos, float width, float height, float rate = kDefaultRate,
                       float delay = kDefaultDelay);
    static void Inactive();
    static bool isPlay() { return instance && instance->mPlay; }

    void Refresh();
    void RefreshColor();
    // The delayed start.
    void Action();

    void Init() override;
    void LateUpdate() override;

    engine::Ref<engine::RectTransform> rt_Parent;
    engine::Ref<engine::Image> image_Fill;

    bool mPlay = false;
    bool mUpdate = false;
    float mFillAcount = 0;
    float mAniTime = kDefaultRate;
    engine::Vector3 mTouchedItemPos;
    float mItemWidth = 0;
    float mItemHeight = 0;

    // Set by the main root.
    static inline engine::Ref<LongTouchUI> instance;

private:
    void Stop();
};

class LongPressEventTrigger : public engine::Cloneable<LongPressEventTrigger>,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnLongPress();

    engine::UiEvent<>& onLongPress() { return mOnLongPress; }
    float pressTime() const { return mPressTime; }
    void SetPressTime(float seconds) { mPressTime = seconds; }

    engine::UiEvent<> mOnLongPress;
    float mPressTime = 1;
    bool isLongPress = false;
    // Not read.
    bool isHold = true;

private:
    void Release(int pointerId);

    // The finger whose press is being timed.
    std::optional<int> holdingPointer_;
};
