#pragma once
// Unit::UnitTweener: a list of tween entries set on a template (scale, anchored position,
// rotation, colour, size, canvas alpha) played forward from each entry's start to its end or in
// reverse, after an optional delay, once or as an endless back-and-forth loop. Every entry that
// completes raises onTweenComplete with the direction of the entry started last.
//
//   tweener->SetBeginState();
//   tweener->PlayForward();
//   tweener->onTweenComplete += [](bool forward) { ... };
//
// A new start of an entry ends that entry's running motion, so the last request wins.
#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <vector>

namespace Unit {

class UnitTweener : public engine::Cloneable<UnitTweener> {
public:
    ENGINE_ENUM_IN_CLASS(TweenType, int, (Scale, 0), (Position, 1), (Rotation, 2), (Color, 3), (Size, 4),
                         (Canvas_A, 5), (Max, 6))
    ENGINE_ENUM_IN_CLASS(LoopType, int, (Once, 0), (Loop, 1))

    struct TweenColorData {
        engine::Color color = engine::Color(1, 1, 1, 1);
        int ID = 0;
        // 0..255.
        int alpha = 255;
        float colorA() const { return static_cast<float>(alpha) / 255.0f; }
    };

    struct TweenData {
        engine::Ref<engine::RectTransform> target;
        TweenType tweenType = TweenType::Scale;
        engine::Vector3 vecFrom;
        engine::Vector3 vecTo;
        bool isUseID = false;
        TweenColorData fromColor;
        TweenColorData toColor;
        float duration = 1;
    };

    // The completion event: += adds a listener and gives its token, -= removes it.
    class TweenCompete {
    public:
        int operator+=(std::function<void(bool)> listener) { return event.AddListener(std::move(listener)); }
        void operator-=(int token) { event.RemoveListener(token); }
        void Clear() { event.RemoveAllListeners(); }
        int Count() const { return event.ListenerCount(); }
        void Invoke(bool forward) { event.Invoke(forward); }

    private:
        engine::UiEvent<bool> event;
    };

    std::vector<TweenData> mList;
    bool mPlayOnStart = true;
    LoopType mLoopType = LoopType::Once;
    float mDelayTime = 0;
    TweenCompete mOnTweenComplete;
    bool isPlaying = false;
    bool isForward = true;
    int argIndex = 0;

    std::vector<TweenData>& tweenList() { return mList; }
    TweenCompete& onTweenComplete() { return mOnTweenComplete; }

    // Play requests, after delayTime.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void PlayForward(int index) { Play(index, true); }
    void PlayReverse(int index) { Play(index, false); }
    void Play(int index, bool forward);
    // Every entry now.
    void PlayForwardEx() { StartAll(true); }
    void PlayReverseEx() { StartAll(false); }
    // The entry now; an index outside the list does nothing.
    void PlayForwardIndex(int index) { StartIndex(index, true); }
    void PlayReverseIndex(int index) { StartIndex(index, false); }
    // Ends every entry's motion at once, without completion.
    void Stop();
    // Every entry at its forward start.
    void SetBeginState();
    // Every entry at its end for that direction.
    void Set(bool forward);
    void SetStart(const TweenData& data, bool forward);
    void SetEnd(const TweenData& data, bool forward);
    engine::Color GetRealColor(const TweenData& data, bool forward) const;
    engine::Vector3 CalcRealPosition(const TweenData& data, engine::Vector3 vector) const;

    // On the tweener of a scene object; nothing without one.
    static void PlayForward(const engine::Ref<engine::Object>& object);
    static void PlayReverse(const engine::Ref<engine::Object>& object);
    static void Play(const engine::Ref<engine::Object>& object, bool forward);
    static void Stop(const engine::Ref<engine::Object>& object);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(engine::CloneContext&) override;

private:
    // One running motion per entry.
    std::vector<engine::Tween> running;

    void StartAll(bool forward);
    void StartIndex(int index, bool forward);
    void StartEntry(size_t index, bool forward);
    engine::Tween MakeTween(const TweenData& data, bool forward) const;
    void OnEntryComplete();
    void Request(bool forward, int index);
    engine::Routine DelayedStart(bool forward, int index);
};

} // namespace Unit
