/*
 * Keeps a scroll view's items in an object pool and supplies the helpers around such a view: a
 * snap that eases the nearest item to the centre, arrows that show whether more lies beyond either
 * end, and the colouring of page marks. The list builds its pool on Init or at the first AddItem,
 * and its items go back to the pool instead of being destroyed here. The snap and the arrows read
 * the content's children when their Init runs, so the items have to be in place by then.
 */
#include "ui/scroll/UnitScrollRectUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "model/Utility.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"

#include <algorithm>
#include <cmath>

namespace Unit {

namespace {

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return object ? engine::Ref<engine::RectTransform>::Cast(object->transform()) : engine::Ref<engine::RectTransform>();
}

} // namespace

// ---- UnitScrollRectUI

engine::Ref<engine::RectTransform> UnitScrollRectUI::content() const {
    return scrollRectObject ? scrollRectObject->content : engine::Ref<engine::RectTransform>();
}

// Pool, content and template together are the precondition of nearly every list method; without
// them these return null, false or do nothing.
bool UnitScrollRectUI::isValid() const { return mGoPool && content() && itemTemplate; }

void UnitScrollRectUI::Init() {
    UIBase::Init();
    MakeObjectPool(kInitCount, kStepCount);
}

void UnitScrollRectUI::Start() { Init(); }

// Makes only what is still lacking, so Start, Init and AddItem may all call it. The two counts
// matter only on the call that creates the pool. A missing template is logged and leaves no pool,
// and the next call tries again.
void UnitScrollRectUI::MakeObjectPool(int initCnt, int stepCnt) {
    if (!itemTemplate) {
        if (templateID > 0) itemResc = UIResc(templateID);
        itemTemplate = itemResc.GetObject();
        if (!itemTemplate) {
            engine::Log::Error("[SCROLLRECT] Not Found ItemUI !!!!!!");
            return;
        }
    }
    if (!mGoPool) mGoPool = ObjectPool::MakeComponent(gameObject(), itemTemplate, initCnt, stepCnt);
    if (!mListMade) {
        // The clamp matters because a negative count cast to size_t would ask for an enormous
        // reservation.
        mList.reserve(static_cast<size_t>(std::max(initCnt, 0)));
        mListMade = true;
    }
}

engine::Ref<engine::Object> UnitScrollRectUI::AddItem() {
    // Lets items be added before Start has run. The second check is still needed, since building
    // the pool does not supply a content.
    if (!isValid()) MakeObjectPool(kInitCount, kStepCount);
    if (!isValid()) return {};
    engine::Ref<engine::Object> item = mGoPool->AddChild(content());
    if (!item) return {};
    item->layer = gameObject()->layer;
    mList.push_back(item);
    // An item back from the pool keeps the place it had there; the content's layout sets it (the
    // layout alone sees no change when the same items come back in the same order).
    engine::LayoutRebuilder::MarkLayoutForRebuild(content());
    return item;
}

// The index is the child's position under the content, which need not be its position in mList.
engine::Ref<engine::Object> UnitScrollRectUI::FindItem(int idx) const {
    if (!isValid()) return {};
    engine::Ref<engine::Object> holder = content()->gameObject();
    if (idx < 0 || idx >= holder->ChildCount()) return {};
    return holder->Child(idx);
}

// The pool must exist; both callers have passed isValid by then. They also hand in a Ref of their
// own and not one inside mList, whose slot the erase could overwrite while still comparing against
// it.
void UnitScrollRectUI::Release(const engine::Ref<engine::Object>& item) {
    std::erase(mList, item);
    mGoPool->Delete(item);
}

void UnitScrollRectUI::RemoveItem(int idx) {
    if (engine::Ref<engine::Object> item = FindItem(idx)) Release(item);
}

void UnitScrollRectUI::RemoveAll() {
    if (!isValid()) return;
    // The loop takes the first child again and again, so it ends only because the pool's Delete
    // moves that child out of the content. Children that were not added through AddItem are
    // released too.
    engine::Ref<engine::Object> holder = content()->gameObject();
    while (holder->ChildCount() > 0) Release(holder->Child(0));
}

void UnitScrollRectUI::ResetPosition() {
    if (!isValid()) return;
    engine::Ref<engine::RectTransform> rect = content();
    engine::Vector2 at = rect->anchoredPosition();
    // A view that scrolls both ways counts as horizontal here and keeps its vertical offset.
    if (scrollRectObject->horizontal)
        at.x = 0;
    else
        at.y = 0;
    rect->SetAnchoredPosition(at);
}

void UnitScrollRectUI::Reposition() {
    if (isValid()) isReposition = true;
}

void UnitScrollRectUI::LateUpdate() {
    if (!isReposition) return;
    // Any number of Reposition calls before this point cost one rebuild. The flag falls first, so
    // a request made during the rebuild is kept for the next frame.
    isReposition = false;
    if (engine::Ref<engine::RectTransform> rect = content()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UnitScrollRectUI::SetEnable(bool bEnable) {
    if (scrollRectObject) scrollRectObject->SetEnabled(bEnable);
}

float UnitScrollRectUI::ItemWidth() const {
    engine::Ref<engine::RectTransform> rect = RectOf(itemTemplate);
    return rect ? rect->Rect().width : 0.0f;
}

// The content's x falls as the view scrolls on. With items 100 wide, the start lasts until x drops
// below -50. A view that is not horizontal gets false.
bool UnitScrollRectUI::IsStartPosition() const {
    if (!isValid() || !scrollRectObject->horizontal) return false;
    return content()->anchoredPosition().x >= -ItemWidth() / 2;
}

// Horizontally, a view 300 wide over a content 1000 wide with items of 100 ends at x = -700 + 50 =
// -650, half an item early. Vertically the same lengths end at y = 700, without that allowance.
bool UnitScrollRectUI::IsEndPosition() const {
    if (!isValid()) return false;
    engine::Ref<engine::RectTransform> view = RectOf(scrollRectObject->gameObject());
    engine::Ref<engine::RectTransform> rect = content();
    if (scrollRectObject->horizontal)
        return rect->anchoredPosition().x <= (view->Rect().width - rect->Rect().width) + ItemWidth() / 2;
    if (scrollRectObject->vertical) return rect->anchoredPosition().y >= rect->Rect().height - view->Rect().height;
    return false;
}

// ---- UnitScrollSnap

engine::Ref<engine::RectTransform> UnitScrollSnap::content() const {
    return scrollRect ? scrollRect->content : engine::Ref<engine::RectTransform>();
}

void UnitScrollSnap::Awake() {
    if (autoInit) Init();
}

void UnitScrollSnap::MeasureDistance() {
    // Takes the gap between the first two children as the pitch of all, cut to a whole number:
    // 120.7 becomes 120. Children the layout has not placed yet can sit at the same x and give 0,
    // which is why Update measures again.
    if (mChilds.size() < 2 || !mChilds[0] || !mChilds[1]) return;
    distOnChild = static_cast<int32_t>(std::fabs(mChilds[1]->anchoredPosition().x - mChilds[0]->anchoredPosition().x));
}

void UnitScrollSnap::Init() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    engine::Ref<engine::RectTransform> holder = content();
    if (!holder) return;
    const int n = holder->gameObject()->ChildCount();
    if (n < 1) return;
    // The children are captured here, so Init has to run again after items come or go. A content
    // without children returns above and leaves mInit as it was.
    mChilds.clear();
    for (int i = 0; i < n; ++i) mChilds.push_back(RectOf(holder->gameObject()->Child(i)));
    mDistances.assign(static_cast<size_t>(n), 0.0f);
    mDistReposition.assign(static_cast<size_t>(n), 0.0f);
    if (n > 1 && distOnChild == 0) MeasureDistance();
    onCentering.Invoke(0);
    onCenter.Invoke(0);
    mInit = true;
}

void UnitScrollSnap::Update() {
    if (!mInit || !mUpdate) return;
    if (distOnChild == 0 && mChilds.size() > 1) MeasureDistance();
    // Without a pitch nothing is centred. This includes a single child, unless distOnChild was set
    // beforehand.
    if (distOnChild < 1) return;
    const int previous = mCenterIndex;
    const float centreX = centerObject ? centerObject->position().x : 0.0f;
    int nearest = -1;
    for (size_t i = 0; i < mChilds.size(); ++i) {
        if (!mChilds[i]) continue;
        // Positive when the child lies left of the centre; Wrap depends on this sign.
        mDistReposition[i] = centreX - mChilds[i]->position().x;
        mDistances[i] = std::fabs(mDistReposition[i]);
        // The strict comparison lets the earlier child win a tie.
        if (nearest < 0 || mDistances[i] < mDistances[static_cast<size_t>(nearest)]) nearest = static_cast<int>(i);
    }
    mCenterIndex = std::max(nearest, 0);
    // After a drag the view coasts until its speed is 10 or less, and only then is the centre item
    // fixed as the target. While a target is set it is not chosen again, and SnapTo drops it on
    // arrival.
    if (mMove && scrollRect && std::fabs(scrollRect->velocity().x) <= 10 && mNearestIndex == -1) {
        scrollRect->StopMovement();
        mNearestIndex = mCenterIndex;
    }
    // An item at x = 300 inside the content is reached by moving the content to x = -300. Nothing
    // is pulled while the drag lasts.
    if (!mDrag && mNearestIndex >= 0 && mChilds[static_cast<size_t>(mNearestIndex)])
        SnapTo(-mChilds[static_cast<size_t>(mNearestIndex)]->anchoredPosition().x);
    // SnapTo may have settled just above; it sets mSendMsg, so onCenter is not followed by
    // onCentering in the same frame.
    if (!mSendMsg && mCenterIndex != previous) onCentering.Invoke(mCenterIndex);
    if (loop) Wrap();
}

void UnitScrollSnap::SnapTo(float target) {
    engine::Ref<engine::RectTransform> holder = content();
    if (!holder) return;
    const engine::Vector2 at = holder->anchoredPosition();
    // Covers a share of the remaining way each frame: with 0.02 s and a speed of 10 that is a
    // fifth, so from 0 toward -300 the first step reaches -60. The cap at 1 stops a long frame
    // from overshooting, and unscaled time keeps the slide going while game time stands still.
    float a = at.x + (target - at.x) * std::min(1.0f, engine::Time::UnscaledDeltaTime() * speed);
    if (!mSendMsg && std::fabs(target - a) <= 1) {
        mMove = false;
        mUpdate = false;
        mSendMsg = true;
        mCenterIndex = mNearestIndex;
        mNearestIndex = -1;
        // All flags are settled before the event, so a listener can call Move from it and the new
        // target survives.
        onCenter.Invoke(mCenterIndex);
        a = target;
    }
    holder->SetAnchoredPosition(engine::Vector2(a, at.y));
}

// Carries children that are more than two pitches from the centre round to the other side, using
// the distances Update has just taken. With four items at a pitch of 100 the span is 400: one
// lying 210 to the left moves to 190 on the right.
void UnitScrollSnap::Wrap() {
    const float d = static_cast<float>(distOnChild);
    const float span = d * static_cast<float>(mChilds.size());
    for (size_t i = 0; i < mChilds.size(); ++i) {
        if (!mChilds[i]) continue;
        engine::Vector2 at = mChilds[i]->anchoredPosition();
        if (mDistReposition[i] > 2 * d)
            at.x += span;
        else if (mDistReposition[i] < -2 * d)
            at.x -= span;
        else
            continue;
        mChilds[i]->SetAnchoredPosition(at);
    }
}

void UnitScrollSnap::OnBeginDrag(engine::PointerEventData&) {
    mDrag = true;
    // Reopens both the per-frame work and the events, which the last arrival had shut off.
    mSendMsg = false;
    mUpdate = true;
    onBeginDrag.Invoke();
}

void UnitScrollSnap::OnDrag(engine::PointerEventData&) { onDrag.Invoke(); }

void UnitScrollSnap::OnEndDrag(engine::PointerEventData&) {
    mMove = true;
    mDrag = false;
    onEndDrag.Invoke();
}

void UnitScrollSnap::Move(int index) {
    if (mChilds.empty()) return;
    mSendMsg = false;
    mUpdate = true;
    // The remainder wraps past the end: with five items, Next from item 4 asks for 5 and gets 0.
    mNearestIndex = index % static_cast<int>(mChilds.size());
    // A negative remainder names no item; the easing waits for the next move or drag.
}

void UnitScrollSnap::Next() { Move(mCenterIndex + 1); }

void UnitScrollSnap::Prev() {
    int index = mCenterIndex - 1;
    // The remainder in Move would keep the minus sign, so the step below 0 is wrapped here: with
    // five items, -1 becomes 4.
    if (index < 0) index += static_cast<int>(mChilds.size());
    Move(index);
}

// ---- UnitScrollArrowUI

void UnitScrollArrowUI::Start() {
    if (isPlayOnStart) Init();
}

// Takes a snapshot of the sizes of the view and of the first and last items. Any failure leaves
// mIsInit false, so Init can be called again once the list is filled; after a success further
// calls change nothing, even if the items do.
void UnitScrollArrowUI::Init() {
    if (mIsInit) return;
    if (!targetScroll) {
        engine::Log::Error("[ UnitScrollArrowUI ] Please setting target scroll !!");
        return;
    }
    engine::Ref<engine::RectTransform> view = RectOf(targetScroll->gameObject());
    if (!view) {
        engine::Log::Error("[ UnitScrollArrowUI ] Please setting target scroll RectTransform !!");
        return;
    }
    mScrollRect = view->Rect();
    mTargetContent = targetScroll->content;
    if (!mTargetContent) {
        engine::Log::Error("[ UnitScrollArrowUI ] Please setting target scroll's content !!");
        return;
    }
    engine::Ref<engine::Object> holder = mTargetContent->gameObject();
    const int n = holder->ChildCount();
    engine::Ref<engine::Object> first = n > 0 ? holder->Child(0) : engine::Ref<engine::Object>();
    if (!first) {
        engine::Log::Error("[ UnitScrollArrowUI ] Please setting target scroll's child item !!");
        return;
    }
    engine::Ref<engine::RectTransform> firstRect = RectOf(first);
    if (!firstRect) {
        engine::Log::Error("[ UnitScrollArrowUI ] Please setting target scroll's child item recttransfom !!");
        return;
    }
    mMinItemRect = firstRect->Rect();
    engine::Ref<engine::RectTransform> lastRect = RectOf(holder->Child(n - 1));
    if (!lastRect) {
        engine::Log::Error("[ UnitScrollArrowUI ] Please setting target scroll's child item UI !!");
        return;
    }
    mMaxItemRect = lastRect->Rect();
    mIsInit = true;
}

// True once more than half of the first item has been scrolled past. With a width of 100, x = -50
// still counts as the start and x = -60 does not. Vertically the content's y grows instead, so the
// signs are turned.
bool UnitScrollArrowUI::IsMoreMin() const {
    if (!targetScroll || !mTargetContent) return false;
    const engine::Vector2 at = mTargetContent->anchoredPosition();
    if (targetScroll->horizontal && !targetScroll->vertical) return !(at.x >= -mMinItemRect.width / 2);
    if (targetScroll->vertical && !targetScroll->horizontal) return !(at.y <= mMinItemRect.height / 2);
    return false;
}

// With a view of 300, a content of 1000 and a last item of 100, the end is reached at x = -650 or,
// vertically, at y = 650. The content's size is read afresh on every call, unlike the view's and
// the items'.
bool UnitScrollArrowUI::IsMoreMax() const {
    if (!targetScroll || !mTargetContent) return false;
    const engine::Vector2 at = mTargetContent->anchoredPosition();
    const engine::Rect rect = mTargetContent->Rect();
    if (targetScroll->horizontal && !targetScroll->vertical)
        return !(at.x <= mScrollRect.width - rect.width + mMaxItemRect.width / 2);
    if (targetScroll->vertical && !targetScroll->horizontal)
        return !(at.y >= -(mScrollRect.height - rect.height + mMaxItemRect.height / 2));
    return false;
}

void UnitScrollArrowUI::FixedUpdate() {
    if (!targetScroll) return;
    const auto show = [](const engine::Ref<engine::Object>& indicator, bool active) {
        // Switches an indicator only when its state differs, since this runs at every fixed step.
        // Until Init has found the content, both tests give false and the indicators stay hidden.
        if (indicator && indicator->ActiveSelf() != active) indicator->SetActive(active);
    };
    show(moreMinObject, IsMoreMin());
    show(moreMaxObject, IsMoreMax());
}

// ---- UnitPaginationUI and UnitNavigationUI

void UnitPaginationUI::Apply(int32_t teamTID) {
    const TeamListData* row = TeamListTBL::GetData(teamTID);
    if (!row) return;
    // The cast selects the overload that takes a team group; an int32_t would call this same
    // method again without end.
    Apply(static_cast<uint8_t>(row->teamGroupTID));
}

void UnitPaginationUI::Apply(uint8_t teamGroupTID) {
    if (teamGroupTID < 1 || !TeamGroupTBL::GetData(teamGroupTID) || !colorSetter) return;
    // The team's colour is written into the first Custom0 unit before that state is applied below,
    // so the new colour is the one shown. A group that is 0 or not in the table leaves the colours
    // alone.
    for (ColorSetter::ColorUnit& unit : colorSetter->colors()) {
        if (unit.state() != ColorSetter::State::Custom0) continue;
        unit.SetColor(Manage::Utility::GetTeamColor(teamGroupTID));
        break;
    }
    colorSetter->SetColor(ColorSetter::State::Custom0);
}

void UnitPaginationUI::SetSelect(bool bSelect) {
    if (toggle) toggle->SetIsOn(bSelect);
}

void UnitPaginationUI::SetToggleSelect(bool) {
    if (!toggle || !colorSetter) return;
    // The argument is ignored; the toggle's own state decides the colour.
    colorSetter->SetColor(toggle->isOn() ? ColorSetter::State::Custom0 : ColorSetter::State::Disable);
}

void UnitNavigationUI::SetDivisionNaviInfo(uint8_t selDivision) {
    if (!ui_ColorGroup) return;
    // Divisions count from 1, so division 1 uses colorState[0]. The check for 0 matters because 0
    // - 1 would index far outside the list.
    if (selDivision < 1 || selDivision > colorState.size()) {
        engine::Log::Error("[UnitNavigationUI] division " + std::to_string(selDivision) + " outside 1.." +
                           std::to_string(colorState.size()));
        return;
    }
    ui_ColorGroup->Set(colorState[selDivision - 1]);
}

} // namespace Unit
