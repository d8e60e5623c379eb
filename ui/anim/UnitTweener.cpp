#include "ui/anim/UnitTweener.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "ui/ColorRegister.h"

namespace Unit {

namespace {

engine::Vector2 XY(engine::Vector3 v) { return engine::Vector2(v.x, v.y); }

} // namespace

void UnitTweener::Play(bool forward) { Request(forward, -1); }

void UnitTweener::Play(int index, bool forward) {
    argIndex = index;
    Request(forward, index);
}

void UnitTweener::Request(bool forward, int index) {
    isPlaying = true;
    if (mDelayTime <= 0) {
        if (index < 0)
            StartAll(forward);
        else
            StartIndex(index, forward);
        return;
    }
    // The delayed start belongs to the component: deactivation ends it, Stop does not.
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) return;
    engine::StartRoutine(engine::Ref<engine::Component>(this), DelayedStart(forward, index));
}

engine::Routine UnitTweener::DelayedStart(bool forward, int index) {
    co_await engine::Seconds(mDelayTime);
    if (index < 0)
        StartAll(forward);
    else
        StartIndex(index, forward);
}

void UnitTweener::StartAll(bool forward) {
    for (size_t i = 0; i < mList.size(); ++i) StartEntry(i, forward);
}

void UnitTweener::StartIndex(int index, bool forward) {
    if (index < 0 || static_cast<size_t>(index) >= mList.size()) return;
    StartEntry(static_cast<size_t>(index), forward);
}

void UnitTweener::StartEntry(size_t index, bool forward) {
    const TweenData& data = mList[index];
    if (!data.target) return;
    isForward = forward;
    if (data.tweenType > TweenType::Canvas_A) return;
    if (running.size() < mList.size()) running.resize(mList.size());
    running[index].Kill();
    engine::Tween tween = MakeTween(data, forward);
    if (!tween.IsActive()) return;
    if (mLoopType == LoopType::Loop) {
        tween.SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        engine::Ref<UnitTweener> self(this);
        tween.OnComplete([self] {
            if (self) self->OnEntryComplete();
        });
    }
    running[index] = tween;
}

engine::Tween UnitTweener::MakeTween(const TweenData& data, bool forward) const {
    const engine::Vector3 end = forward ? data.vecTo : data.vecFrom;
    switch (data.tweenType) {
    case TweenType::Scale: return engine::Tween::LocalScale(data.target, end, data.duration);
    case TweenType::Position: return engine::Tween::AnchoredPosition(data.target, XY(end), data.duration, true);
    case TweenType::Rotation: return engine::Tween::LocalRotation(data.target, end, data.duration);
    case TweenType::Color: {
        engine::Ref<engine::Graphic> graphic = data.target->GetComponent<engine::Graphic>();
        if (!graphic) return {};
        return engine::Tween::GraphicColor(graphic, GetRealColor(data, forward), data.duration);
    }
    case TweenType::Size: return engine::Tween::SizeDelta(data.target, XY(end), data.duration);
    case TweenType::Canvas_A: {
        engine::Ref<engine::CanvasGroup> group = data.target->GetComponent<engine::CanvasGroup>();
        if (!group) return {};
        const float alpha = (forward ? data.toColor : data.fromColor).colorA();
        return engine::Tween::CanvasGroupAlpha(group, alpha, data.duration);
    }
    default: return {};
    }
}

void UnitTweener::OnEntryComplete() {
    isPlaying = false;
    if (mLoopType == LoopType::Loop) return;
    mOnTweenComplete.Invoke(isForward);
}

void UnitTweener::Stop() {
    isPlaying = false;
    for (const TweenData& data : mList) {
        if (!data.target) continue;
        engine::Tween::Kill(data.target);
        if (auto graphic = data.target->GetComponent<engine::Graphic>()) engine::Tween::Kill(graphic);
        if (auto group = data.target->GetComponent<engine::CanvasGroup>()) engine::Tween::Kill(group);
    }
}

void UnitTweener::SetBeginState() {
    for (const TweenData& data : mList) SetStart(data, true);
}

void UnitTweener::Set(bool forward) {
    for (const TweenData& data : mList) SetEnd(data, forward);
}

void UnitTweener::SetStart(const TweenData& data, bool forward) {
    if (!data.target) return;
    isForward = forward;
    const engine::Vector3 start = forward ? data.vecFrom : data.vecTo;
    switch (data.tweenType) {
    case TweenType::Scale: data.target->SetLocalScale(start); break;
    case TweenType::Position: data.target->SetAnchoredPosition(XY(start)); break;
    case TweenType::Rotation: data.target->SetLocalEulerAngles(start); break;
    case TweenType::Color:
        if (auto graphic = data.target->GetComponent<engine::Graphic>()) graphic->color = GetRealColor(data, !forward);
        break;
    case TweenType::Size: data.target->SetSizeDelta(XY(start)); break;
    case TweenType::Canvas_A:
        if (auto group = data.target->GetComponent<engine::CanvasGroup>())
            group->alpha = (forward ? data.fromColor : data.toColor).colorA();
        break;
    default: break;
    }
}

void UnitTweener::SetEnd(const TweenData& data, bool forward) {
    if (!data.target) return;
    isForward = forward;
    const engine::Vector3 end = forward ? data.vecTo : data.vecFrom;
    switch (data.tweenType) {
    case TweenType::Scale: data.target->SetLocalScale(end); break;
    case TweenType::Position: data.target->SetAnchoredPosition(XY(end)); break;
    case TweenType::Rotation: data.target->SetLocalEulerAngles(end); break;
    case TweenType::Color:
        if (auto graphic = data.target->GetComponent<engine::Graphic>()) graphic->color = GetRealColor(data, forward);
        break;
    case TweenType::Size: data.target->SetSizeDelta(XY(end)); break;
    case TweenType::Canvas_A:
        if (auto group = data.target->GetComponent<engine::CanvasGroup>())
            group->alpha = (forward ? data.toColor : data.fromColor).colorA();
        break;
    default: break;
    }
}

engine::Color UnitTweener::GetRealColor(const TweenData& data, bool forward) const {
    const TweenColorData& end = forward ? data.toColor : data.fromColor;
    if (!data.isUseID) return end.color;
    engine::Color color = ColorRegister::GetColor(end.ID);
    color.a = end.colorA();
    return color;
}

engine::Vector3 UnitTweener::CalcRealPosition(const TweenData& data, engine::Vector3 vector) const {
    if (!data.target) return vector;
    const engine::Vector2 pivot = data.target->pivot();
    return engine::Vector3(vector.x + pivot.x * static_cast<float>(engine::Screen::Width()),
                           vector.y + pivot.y * static_cast<float>(engine::Screen::Height()), 0);
}

void UnitTweener::PlayForward(const engine::Ref<engine::Object>& object) { Play(object, true); }

void UnitTweener::PlayReverse(const engine::Ref<engine::Object>& object) { Play(object, false); }

void UnitTweener::Play(const engine::Ref<engine::Object>& object, bool forward) {
    if (!object) return;
    if (auto tweener = object->GetComponent<UnitTweener>()) tweener->Play(forward);
}

void UnitTweener::Stop(const engine::Ref<engine::Object>& object) {
    if (!object) return;
    if (auto tweener = object->GetComponent<UnitTweener>()) tweener->Stop();
}

void UnitTweener::OnEnable() {
    Stop();
    if (!mPlayOnStart) return;
    SetBeginState();
    PlayForward();
}

void UnitTweener::OnDisable() { Stop(); }

void UnitTweener::OnCloned(engine::CloneContext&) {
    running.clear();
    isPlaying = false;
}

} // namespace Unit
