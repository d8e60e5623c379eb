#pragma once
// Tweens: a value of one component eased from its current value (or a From value) to an end
// value over a duration. They step in the tween phase of the frame, on scaled time unless set
// unscaled, in creation order, each step its own failure boundary; a tween made before that
// phase steps in it with elapsed = dt (after its delay), one made later starts the next frame,
// and the step that reaches the duration writes the exact end value. A finished, completed or
// killed tween is gone; its handle reads inactive and ignores every call.
//
//   Tween::AnchoredPosition(rect, {0, 120}, 0.3f, true).SetEase(Ease::OutBack).OnComplete(done);
//   Tween::Kill(rect);  // every tween writing that rect transform, left where it stands
//
// A tween's target is the component it writes (transform, rect transform, graphic, canvas
// group; for a float, the target it is given); a destroyed target ends it silently.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <functional>

namespace engine {

class CanvasGroup;
class EngineObject;
class Graphic;
class RectTransform;
class Transform;

// Linear t; InQuad t²; OutQuad t(2 − t); InOutQuad 2t² below ½, else 1 − (2 − 2t)²/2;
// OutCubic 1 − (1 − t)³; OutBack 1 + 2.70158(t − 1)³ + 1.70158(t − 1)²; InOutSine (1 − cos πt)/2.
ENGINE_ENUM(Ease, (Linear, 0), (InQuad, 1), (OutQuad, 2), (InOutQuad, 3), (OutCubic, 4), (OutBack, 5), (InOutSine, 6))
// Restart: every loop runs start to end; Yoyo: every second loop runs back.
ENGINE_ENUM(LoopType, (Restart, 0), (Yoyo, 1))

class Tween {
public:
    // None: inactive.
    Tween() = default;

    // The kinds. A duration of 0 ends in the first step; a negative or non-finite one is taken
    // as 0 with an error line. A non-finite end value is refused with an error line: the
    // tween then holds its target's value and still completes.
    static Tween LocalScale(const Ref<Transform>& target, Vector3 end, float duration);
    static Tween LocalPosition(const Ref<Transform>& target, Vector3 end, float duration);
    static Tween WorldPosition(const Ref<Transform>& target, Vector3 end, float duration);
    // With snapping every value written is rounded half to even to whole units.
    static Tween AnchoredPosition(const Ref<RectTransform>& target, Vector2 end, float duration,
                                  bool snapping = false);
    // Slerps from the rotation the target has when the tween starts, the shortest way.
    static Tween LocalRotation(const Ref<Transform>& target, Vector3 endEulerAngles, float duration);
    static Tween GraphicColor(const Ref<Graphic>& target, Color end, float duration);
    // The colour's alpha only.
    static Tween GraphicAlpha(const Ref<Graphic>& target, float end, float duration);
    static Tween SizeDelta(const Ref<RectTransform>& target, Vector2 end, float duration);
    static Tween CanvasGroupAlpha(const Ref<CanvasGroup>& target, float end, float duration);
    // The start value is read through the getter; `target` is what Kill matches (none: only
    // the handle ends it).
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                       const Ref<EngineObject>& target = {});

    // Options, chained; meant before the first step. Default ease OutQuad, no delay, one loop.
    Tween& SetEase(Ease ease);
    // Seconds before the first step moves anything; a negative delay counts as 0.
    Tween& SetDelay(float seconds);
    // Plays in all; -1 (any negative) is endless, 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // On unscaled time: runs at time scale 0 too.
    Tween& SetUnscaled(bool unscaled);
    // Called once the end value is applied; never for an endless loop.
    Tween& OnComplete(std::function<void()> onComplete);
    // Runs from the given end to the target's current value, which is written at once. The
    // value forms start from that value instead; their dimension must match the kind.
    Tween& From();
    Tween& From(float start);
    Tween& From(Vector2 start);
    Tween& From(Vector3 start);
    Tween& From(Color start);

    // Control.
    void Pause();
    void PlayForward();
    // Runs back toward the start and pauses there.
    void PlayBackwards();
    // The start value, paused.
    void Rewind();
    // The end value at once, with onComplete (not for an endless loop); the tween ends.
    void Complete();
    // Ends the tween: left where it stands, or with `complete` as by Complete().
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;

    // Ends every tween of the target; the count ended.
    static int Kill(const RefBase& target, bool complete = false);
    static int ActiveCount();
    // Eased fraction of t in 0..1.
    static float EaseValue(Ease ease, float t);

    // The tween phase (the engine calls it) and the engine reset.
    static void UpdateAll();
    static void ResetAll();

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: none
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    friend struct TweenAccess;
};

// Installs the tween phase and its reset.
void InstallTweens();

} // namespace engine
