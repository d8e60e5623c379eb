#include "ui/anim/FlowText.h"

#include "engine/anim/Tween.h"
#include "engine/core/Routine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Unit {

namespace {
constexpr const char* kStartFlow = "StartFlow";
constexpr const char* kOnCompleteTween = "OnCompleteTween";

bool Vertical(FlowDir dir) { return dir == FlowDir::Up || dir == FlowDir::Down; }
} // namespace

void FlowText::Prepare() {
    if (prepared) return;
    prepared = true;
    if (!mTarget) return;
    if (!mTarget->GetComponent<engine::ContentSizeFitter>()) {
        engine::Ref<engine::ContentSizeFitter> fitter = mTarget->gameObject()->AddComponent<engine::ContentSizeFitter>();
        if (Vertical(mDir))
            fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        else
            fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mTarget);
    }
    const engine::Vector2 at = mTarget->anchoredPosition();
    vecFrom = engine::Vector3(at.x, at.y, 0);
}

void FlowText::Play() {
    Prepare();
    if (isPlay) return;
    SetBeginState();
    if (mDelay <= 0) {
        StartFlow();
        return;
    }
    engine::Ref<FlowText> self(this);
    engine::Invoke(self, kStartFlow, mDelay, [self] {
        if (self) self->StartFlow();
    });
}

void FlowText::Stop() {
    isPlay = false;
    if (mTarget) engine::Tween::Kill(mTarget);
    engine::CancelInvoke(engine::Ref<FlowText>(this), kStartFlow);
}

void FlowText::SetBeginState() {
    if (mTarget) mTarget->SetAnchoredPosition(engine::Vector2(vecFrom.x, vecFrom.y));
}

void FlowText::StartFlow() {
    if (!mTarget || !mMask) return;
    // The new text's size is measured now.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mTarget);
    if (mType == FlowType::EndOfText)
        FlowEndOfText();
    else
        FlowEndOfMask();
}

void FlowText::FlowEndOfText() {
    const engine::Vector2 size = mTarget->Size();
    const engine::Vector2 mask = mMask->Size();
    const float x = vecFrom.x, y = vecFrom.y;
    const bool fits = Vertical(mDir) ? size.y < mask.y : size.x < mask.x;
    if (fits) {
        FinishLater();
        return;
    }
    switch (mDir) {
    case FlowDir::Up: MoveTo(engine::Vector2(x, y + (size.y - mask.y))); break;
    case FlowDir::Down: MoveTo(engine::Vector2(x, y + (mask.y - size.y))); break;
    case FlowDir::Left: MoveTo(engine::Vector2(x + (mask.x - size.x), y)); break;
    case FlowDir::Right: MoveTo(engine::Vector2(x + (size.x - mask.x), y)); break;
    }
}

void FlowText::FlowEndOfMask() {
    const engine::Vector2 size = mTarget->Size();
    const float x = vecFrom.x, y = vecFrom.y;
    switch (mDir) {
    case FlowDir::Up: MoveTo(engine::Vector2(x, y - size.y)); break;
    case FlowDir::Down: MoveTo(engine::Vector2(x, y + size.y)); break;
    case FlowDir::Left: MoveTo(engine::Vector2(x - size.x, y)); break;
    case FlowDir::Right: MoveTo(engine::Vector2(x + size.x, y)); break;
    }
}

void FlowText::MoveTo(engine::Vector2 end) {
    isPlay = true;
    engine::Tween::Kill(mTarget);
    engine::Ref<FlowText> self(this);
    engine::Tween::AnchoredPosition(mTarget, end, mDuration, true).OnComplete([self] {
        if (self) self->OnCompleteTween();
    });
}

void FlowText::FinishLater() {
    engine::Ref<FlowText> self(this);
    engine::Invoke(self, kOnCompleteTween, mDuration, [self] {
        if (self) self->OnCompleteTween();
    });
}

void FlowText::OnCompleteTween() {
    isPlay = false;
    mTweenFinish.Invoke();
}

void FlowText::OnCloned(engine::CloneContext&) {
    prepared = false;
    isPlay = false;
}

} // namespace Unit
