/*
 * Holds a gauge that fills beside a touched item and a trigger that reports a long press. The
 * gauge is placed by Active, appears in Action after the delay and grows in LateUpdate until Stop.
 * The trigger books OnLongPress on pointer down and cancels it when the same pointer lifts or
 * leaves.
 */
#include "ui/boxes/LongTouchUI.h"

#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "ui/UIUtil.h"
#include "ui/color/ColorSetterUtil.h"

namespace {

constexpr const char* kAction = "Action";
constexpr const char* kLongPress = "OnLongPress";

} // namespace

void LongTouchUI::Active(const engine::Vector3& touchedItemPos, float width, float height, float rate, float delay) {
    // Cancels the Action of an earlier touch, which could otherwise show the gauge before the new
    // delay has passed.
    Inactive();
    if (!instance) return;
    LongTouchUI& ui = *instance;
    ui.mAniTime = rate;
    ui.mTouchedItemPos = touchedItemPos;
    ui.mItemWidth = width;
    ui.mItemHeight = height;
    ui.mFillAcount = 0;
    ui.mPlay = true;
    ui.RefreshColor();
    ui.Refresh();
    engine::Ref<LongTouchUI> self = instance;
    engine::Invoke(self, kAction, delay, [self] {
        if (self) self->Action();
    });
}

void LongTouchUI::Inactive() {
    if (instance) instance->Stop();
}

void LongTouchUI::Stop() {
    mUpdate = false;
    mPlay = false;
    if (rt_Parent) rt_Parent->gameObject()->SetActive(false);
    // Hiding alone is not enough: an Action still waiting would show the gauge after the touch has
    // ended.
    engine::CancelInvoke(engine::Ref<LongTouchUI>(this));
}

void LongTouchUI::Refresh() {
    if (!rt_Parent) return;
    transform()->SetPosition(mTouchedItemPos);
    // The gauge stands toward the middle of the screen. On a width of 1920 an item at x 500 gets
    // it on the right, one at 960 or more on the left; an item 100 wide gives 50 plus kGap.
    const float side = mItemWidth / 2 + kGap;
    const bool leftHalf = mTouchedItemPos.x < static_cast<float>(engine::Screen::Width()) / 2;
    rt_Parent->SetAnchoredPosition(engine::Vector2(leftHalf ? side : -side, mItemHeight / 2 + kGap));
}

void LongTouchUI::RefreshColor() { ColorSetterUtil::SetColorSetter(gameObject(), ColorSetter::State::Normal); }

void LongTouchUI::Action() {
    mUpdate = true;
    if (rt_Parent) rt_Parent->gameObject()->SetActive(true);
    if (image_Fill) image_Fill->SetFillAmount(mFillAcount);
}

void LongTouchUI::LateUpdate() {
    if (!mUpdate) return;
    // mAniTime is a rate, not a duration: at 0.5 the fill goes from 0 to 1 in 2 seconds.
    mFillAcount += engine::Time::DeltaTime() * mAniTime;
    if (image_Fill) image_Fill->SetFillAmount(mFillAcount);
}

void LongTouchUI::Init() {
    UIBase::Init();
    Stop();
}

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData& eventData) {
    // A second finger on a held element changes nothing; the first one's lift or exit ends it.
    if (holdingPointer_ && engine::IsInvoking(engine::Ref<LongPressEventTrigger>(this), kLongPress)) return;
    // Also reached when the earlier holder's press has already fired: the new pointer takes over,
    // and the old one's lift is then ignored.
    holdingPointer_ = eventData.pointerId;
    // Cleared here and not on release, so isLongPress can still be read after the finger has
    // lifted.
    isLongPress = false;
    engine::Ref<LongPressEventTrigger> self(this);
    engine::CancelInvoke(self, kLongPress);
    engine::Invoke(self, kLongPress, mPressTime, [self] {
        if (self) self->OnLongPress();
    });
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData& eventData) { Release(eventData.pointerId); }

void LongPressEventTrigger::OnPointerExit(engine::PointerEventData& eventData) { Release(eventData.pointerId); }

void LongPressEventTrigger::Release(int pointerId) {
    if (holdingPointer_ && *holdingPointer_ != pointerId) return;
    holdingPointer_.reset();
    engine::CancelInvoke(engine::Ref<LongPressEventTrigger>(this), kLongPress);
}

void LongPressEventTrigger::OnLongPress() {
    // Set before the listeners run, so they already see it as true.
    isLongPress = true;
    mOnLongPress.Invoke();
    engine::CancelInvoke(engine::Ref<LongPressEventTrigger>(this), kLongPress);
}
