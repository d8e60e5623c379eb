#pragma once
// Unit::FlowText: moves a text element across a masked area so that a line too long for it can
// be read, and raises its finish event when the movement ends. EndOfText moves until the end of
// the text shows (a text that fits stays and finishes after `duration`); EndOfMask moves by the
// text's whole size.
//
//   flow->AddFlowEndCallBack([] { ... });
//   flow->Play();
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

#include <functional>

namespace Unit {

ENGINE_ENUM(FlowType, (EndOfText, 0), (EndOfMask, 1))
ENGINE_ENUM(FlowDir, (Up, 0), (Down, 1), (Left, 2), (Right, 3))

class FlowText : public engine::Cloneable<FlowText> {
public:
    using OnTweenFinish = engine::UiEvent<>;

    engine::Ref<engine::RectTransform> mTarget;
    engine::Ref<engine::RectTransform> mMask;
    float mDelay = 0;
    float mDuration = 2;
    FlowType mType = FlowType::EndOfText;
    FlowDir mDir = FlowDir::Up;
    OnTweenFinish mTweenFinish;
    bool isPlay = false;
    engine::Vector3 vecFrom;

    engine::Ref<engine::RectTransform> target() const { return mTarget; }
    engine::Ref<engine::RectTransform> maskArea() const { return mMask; }

    // Nothing while moving; else from vecFrom, after delayTime.
    void Play();
    // Ends the movement without the finish event and cancels a pending start.
    void Stop();
    void SetBeginState();
    void StartFlow();
    void FlowEndOfText();
    void FlowEndOfMask();
    // The token for RemoveFlowEndCallBack.
    int AddFlowEndCallBack(std::function<void()> listener) { return mTweenFinish.AddListener(std::move(listener)); }
    void RemoveFlowEndCallBack(int token) { mTweenFinish.RemoveListener(token); }
    void ClearFlowEndCallBack() { mTweenFinish.RemoveAllListeners(); }
    void OnCompleteTween();

    void Start() override { Prepare(); }
    void OnCloned(engine::CloneContext&) override;

private:
    bool prepared = false;
    // Fits the target to its text along the flow and records its start (once).
    void Prepare();
    void MoveTo(engine::Vector2 end);
    // A text that fits: no movement, the finish after the duration.
    void FinishLater();
};

} // namespace Unit
