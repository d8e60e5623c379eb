/*
 * Keeps the card a panel shows and turns pointer events into a click or a long press for its
 * listeners. A press schedules the long press and may start the ring and the press tween; release,
 * exit, click and the long press itself go through Release, which undoes all three. The listener
 * counts gate the handlers, so a panel nobody listens to ignores touches. Both events pass on
 * playerBase as it stands when they fire.
 */
#include "scenes/card/PlayerCard_Base.h"

#include "app/SceneObjectUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "ui/anim/UnitTweener.h"
#include "ui/boxes/LongTouchUI.h"

#include <algorithm>

namespace {

constexpr const char* kLongPress = "OnLongPress";

} // namespace

// ---- CardEvent

int PlayerCard_Base::CardEvent::AddListener(Action action) {
    ++count;
    return event.AddListener(std::move(action));
}

void PlayerCard_Base::CardEvent::RemoveListener(int token) {
    event.RemoveListener(token);
    count = std::max(0, count - 1);
}

void PlayerCard_Base::CardEvent::RemoveAllListeners() {
    event.RemoveAllListeners();
    count = 0;
}

int PlayerCard_Base::CardEvent::Set(Action action) {
    RemoveAllListeners();
    return AddListener(std::move(action));
}

void PlayerCard_Base::CardEvent::Invoke(const std::shared_ptr<PlayerBase>& card) { event.Invoke(card); }

// ---- the card

void PlayerCard_Base::SetPlayer(int cardTID) {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
    if (!card) engine::Log::Error(engine::Format("[PlayerCard] no player row for card id {0}", cardTID));
    // A null card goes through here too: it clears playerBase before ShowEmpty blanks the fields,
    // which the overrides in the derived cards leave alone on null.
    SetPlayer(card);
    if (!card) ShowEmpty();
}

const PlayerData* PlayerCard_Base::playerData() const {
    // The caller gets a plain pointer and owns nothing, so it should not be kept past a change of
    // playerBase.
    return playerBase && playerBase->playerData ? &*playerBase->playerData : nullptr;
}

void PlayerCard_Base::Start() { mTweener = GetComponent<Unit::UnitTweener>(); }

void PlayerCard_Base::OnPointerDown(engine::PointerEventData&) {
    if (!mInteractable() || LongTouchUI::isPlay()) return;
    engine::Ref<PlayerCard_Base> self(this);
    // A second press restarts the wait instead of leaving two long presses pending.
    engine::CancelInvoke(self, kLongPress);
    engine::Invoke(self, kLongPress, longPressTime, [self] {
        // The card may be gone by the time the delay ends, so the captured reference is tested
        // first.
        if (self) self->OnLongPress();
    });
    if (onLongPress.Count() > 0) {
        const engine::Ref<engine::RectTransform> rect = rectTransform();
        const engine::Vector3 scale = SceneObjectUtil::GetParentsScale(rect);
        // The rect's size is local, so the parents' scale is multiplied in: a width of 200 under a
        // scale of 0.5 gives a ring area 100 wide.
        const engine::Rect area = rect ? rect->Rect() : engine::Rect();
        LongTouchUI::Active(transform()->position(), area.width * scale.x, area.height * scale.y, kRingRate,
                            kRingDelay);
    }
    if (mPlayTweener && mTweener) mTweener->PlayForward();
}

void PlayerCard_Base::OnPointerUp(engine::PointerEventData&) {
    if (mInteractable()) Release();
}

void PlayerCard_Base::OnPointerExit(engine::PointerEventData&) {
    if (mInteractable()) Release();
}

void PlayerCard_Base::OnPointerClick(engine::PointerEventData&) {
    if (!mInteractable()) return;
    // Cancels the pending long press before the listeners run, so one tap does not fire both
    // events.
    Release();
    // The listeners get their own copy: one may refill the list this card is a row of.
    const std::shared_ptr<PlayerBase> clicked = playerBase;
    onClickCard.Invoke(clicked);
}

void PlayerCard_Base::OnLongPress() {
    if (!mInteractable()) return;
    Release();
    const std::shared_ptr<PlayerBase> pressed = playerBase;
    onLongPress.Invoke(pressed);
}

void PlayerCard_Base::Release() {
    if (mTweener) {
        mTweener->Stop();
        mTweener->SetBeginState();
    }
    engine::CancelInvoke(engine::Ref<PlayerCard_Base>(this), kLongPress);
    LongTouchUI::Inactive();
}

// A copy of a card starts with no listeners: they point at the original's owners.
void PlayerCard_Base::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    onClickCard.RemoveAllListeners();
    onLongPress.RemoveAllListeners();
}
