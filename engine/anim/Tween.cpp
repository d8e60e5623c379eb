/*
 * Eases values of components over time, with a pool of reusable records behind small handles. A
 * handle carries an index and a generation, and Find yields its record only while that record is
 * alive and the generations match, so a call on a stale handle does nothing. New fills a record,
 * the options edit it, and UpdateAll passes it to Step, which leads to Begin, WriteAtPosition and
 * at last Finish. End marks a slot dead at once, while Compact later takes it out of the order and
 * puts it on the free list. All of this works on the one TweenState behind S().
 */
#include "engine/anim/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <memory>
#include <limits>
#include <vector>

namespace engine {

namespace {

enum class Kind : uint8_t {
    LocalScale,
    LocalPosition,
    WorldPosition,
    AnchoredPosition,
    LocalRotation,
    GraphicColor,
    GraphicAlpha,
    SizeDelta,
    CanvasGroupAlpha,
    Float,
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::LocalScale: return "local scale";
        case Kind::LocalPosition: return "local position";
        case Kind::WorldPosition: return "world position";
        case Kind::AnchoredPosition: return "anchored position";
        case Kind::LocalRotation: return "local rotation";
        case Kind::GraphicColor: return "graphic colour";
        case Kind::GraphicAlpha: return "graphic alpha";
        case Kind::SizeDelta: return "size delta";
        case Kind::CanvasGroupAlpha: return "canvas group alpha";
        case Kind::Float: return "float";
    }
    return "?";
}

// Components a kind's value has.
int Dimension(Kind kind) {
    switch (kind) {
        case Kind::GraphicAlpha:
        case Kind::CanvasGroupAlpha:
        case Kind::Float: return 1;
        case Kind::AnchoredPosition:
        case Kind::SizeDelta: return 2;
        case Kind::GraphicColor: return 4;
        // Local rotation counts as 3 here because callers give Euler angles, although its record
        // stores the four components of a quaternion.
        default: return 3;
    }
}

// One holder for all kinds. Components a kind does not use stay 0, so WriteAt can blend all four
// without asking for the dimension.
struct Values {
    float v[4] = {0, 0, 0, 0};
};

Values Of(float a, float b = 0, float c = 0, float d = 0) { return Values{{a, b, c, d}}; }
Values Of(Vector2 a) { return Of(a.x, a.y); }
Values Of(Vector3 a) { return Of(a.x, a.y, a.z); }
Values Of(Color a) { return Of(a.r, a.g, a.b, a.a); }
Values Of(Quaternion q) { return Of(q.x, q.y, q.z, q.w); }
Quaternion RotationOf(const Values& values) { return Quaternion(values.v[0], values.v[1], values.v[2], values.v[3]); }

bool Finite(const Values& values, int dimension) {
    for (int i = 0; i < dimension; ++i)
        if (!std::isfinite(values.v[i])) return false;
    return true;
}

// Ends the free list; no slot has this index.
constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
// Slack for summed frame times: a step that lands this close to a boundary counts as having
// reached it.
constexpr double kTolerance = TimeControl::kDueTolerance;

// What steps rarely touch, apart from the records.
struct Callbacks {
    std::function<void()> onComplete;
    std::function<float()> getter;
    std::function<void(float)> setter;
};

// The state of one tween; rotations keep quaternions in start and end.
struct Record {
    // Starts at 1 because 0 in a handle means no tween.
    uint32_t generation = 1;
    // Means something only while the slot is on the free list.
    uint32_t nextFree = kNoSlot;
    bool alive = false;
    Kind kind = Kind::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool backwards = false;
    // Set by Begin. From then on the start value is fixed and the From calls are ignored.
    bool started = false;
    bool snapping = false;
    // Tells a float tween made without a target from one whose target was destroyed; only the
    // latter is ended by TargetGone.
    bool hasTarget = false;
    bool hasStart = false;   // a From value fixed the start
    bool holdStill = false;  // the end value was refused: the start is the end
    bool finishing = false;
    int loops = 1;
    double duration = 0;
    // 0 for a duration of 0, which WriteAtPosition handles before it multiplies by this.
    double perSecond = 0;  // 1 / duration
    double delay = 0;
    double clock = 0;     // time run before the start, for the delay
    double position = 0;  // time played, 0 .. duration x loops
    Ref<EngineObject> target;
    Values start;
    Values end;
    // The entry with the same index in the chunk's calls array, set by New; the chunk owns it.
    Callbacks* calls = nullptr;
};

// Records live in chunks that never move, so a record stays put while callbacks make new tweens.
constexpr uint32_t kChunkShift = 8;
constexpr uint32_t kChunkSize = 1u << kChunkShift;
struct Chunk {
    Record records[kChunkSize];
    Callbacks calls[kChunkSize];
};

struct TweenState {
    std::vector<std::unique_ptr<Chunk>> chunks;
    // Counts the slots ever taken from the chunks. Reuse goes through freeHead and leaves it
    // unchanged.
    uint32_t size = 0;  // records made
    // Slots in creation order; dead ones leave at the end of a pass.
    std::vector<uint32_t> order;
    uint32_t freeHead = kNoSlot;
    int alive = 0;
    // Set while UpdateAll walks the order, so that a callback calling UpdateAll does not step the
    // tweens a second time.
    bool stepping = false;
    bool dirty = false;  // some slot in order is dead
};

TweenState& S() {
    static TweenState state;
    return state;
}

// The high bits pick the chunk and the low eight the place in it: index 300 is chunk 1, record 44.
// The index must be below size, which Find checks for handles.
Record& At(uint32_t index) { return S().chunks[index >> kChunkShift]->records[index & (kChunkSize - 1)]; }

// Empty when the target is gone, is not a component or has no owner, so it can be called for a log
// line at any point of a tween's life.
std::string PathOf(const Record& r) {
    if (auto* component = dynamic_cast<const Component*>(r.target.Get()))
        if (const Object* owner = component->Owner()) return owner->Path();
    return {};
}

// ---- target access -----------------------------------------------------------------------

template <class T>
T* TargetAs(const Record& r) {
    // The cast is unchecked. It holds because each public creating function pairs its kind with
    // the matching Ref type, and callers test TargetGone before they read or write.
    return static_cast<T*>(r.target.Get());
}

Values Read(Record& r) {
    switch (r.kind) {
        case Kind::LocalScale: return Of(TargetAs<Transform>(r)->localScale());
        case Kind::LocalPosition: return Of(TargetAs<Transform>(r)->localPosition());
        case Kind::WorldPosition: return Of(TargetAs<Transform>(r)->position());
        case Kind::AnchoredPosition: return Of(TargetAs<RectTransform>(r)->anchoredPosition());
        case Kind::LocalRotation: return Of(TargetAs<Transform>(r)->localRotation());
        case Kind::GraphicColor: return Of(TargetAs<Graphic>(r)->color);
        case Kind::GraphicAlpha: return Of(TargetAs<Graphic>(r)->color.a);
        case Kind::SizeDelta: return Of(TargetAs<RectTransform>(r)->sizeDelta());
        case Kind::CanvasGroupAlpha: return Of(TargetAs<CanvasGroup>(r)->alpha);
        case Kind::Float: return Of(r.calls->getter());
    }
    return {};
}

void Write(Record& r, const Values& value) {
    const float* v = value.v;
    switch (r.kind) {
        case Kind::LocalScale: TargetAs<Transform>(r)->SetLocalScale(Vector3(v[0], v[1], v[2])); return;
        case Kind::LocalPosition: TargetAs<Transform>(r)->SetLocalPosition(Vector3(v[0], v[1], v[2])); return;
        case Kind::WorldPosition: TargetAs<Transform>(r)->SetPosition(Vector3(v[0], v[1], v[2])); return;
        case Kind::AnchoredPosition: {
            Vector2 p(v[0], v[1]);
            // Rounds only what is written. Start and end keep their fractions, so rounding does
            // not build up from step to step; 2.5 is written as 2 and 3.5 as 4.
            if (r.snapping) p = Vector2(Math::RoundHalfEven(p.x), Math::RoundHalfEven(p.y));
            TargetAs<RectTransform>(r)->SetAnchoredPosition(p);
            return;
        }
        // WriteAt deals with rotations itself and returns before it would call this.
        case Kind::LocalRotation: return;
        case Kind::GraphicColor: TargetAs<Graphic>(r)->color = Color(v[0], v[1], v[2], v[3]); return;
        // Leaves red, green and blue alone, so other code can change them while the alpha fades.
        case Kind::GraphicAlpha: TargetAs<Graphic>(r)->color.a = v[0]; return;
        case Kind::SizeDelta: TargetAs<RectTransform>(r)->SetSizeDelta(Vector2(v[0], v[1])); return;
        case Kind::CanvasGroupAlpha: TargetAs<CanvasGroup>(r)->alpha = v[0]; return;
        case Kind::Float: r.calls->setter(v[0]); return;
    }
}

// Writes the value at eased fraction f; 0 and 1 write the start and end exactly.
void WriteAt(Record& r, float f) {
    if (r.kind == Kind::LocalRotation) {
        Quaternion q = f == 0.0f   ? RotationOf(r.start)
                       : f == 1.0f ? RotationOf(r.end)
                                   : Quaternion::SlerpUnclamped(RotationOf(r.start), RotationOf(r.end), f);
        TargetAs<Transform>(r)->SetLocalRotation(q);
        return;
    }
    if (f == 0.0f) return Write(r, r.start);
    if (f == 1.0f) return Write(r, r.end);
    Values value;
    // The fraction is not clamped, since OutBack goes above 1 on its way: from 0 to 100, a
    // fraction of 1.088 writes 108.8.
    for (int i = 0; i < 4; ++i) value.v[i] = r.start.v[i] + (r.end.v[i] - r.start.v[i]) * f;
    Write(r, value);
}

bool TargetGone(const Record& r) { return r.hasTarget && !r.target.Get(); }

// ---- life --------------------------------------------------------------------------------

Record* Find(uint32_t index, uint32_t generation) {
    TweenState& s = S();
    // The index test comes before At, which would otherwise reach past the chunks.
    if (generation == 0 || index >= s.size) return nullptr;
    Record& r = At(index);
    return r.alive && r.generation == generation ? &r : nullptr;
}

// Handles read none from here on; the slot is reused once the pass has dropped it from the order.
void End(Record& r) {
    // A tween can be ended again by a later caller, such as UpdateAll after a failed step; without
    // this the alive count would drop twice.
    if (!r.alive) return;
    r.alive = false;
    // Cuts off all handles at once, before the slot is freed. On wrapping round it skips 0, the
    // mark of an empty handle.
    if (++r.generation == 0) r.generation = 1;
    --S().alive;
    S().dirty = true;
}

// The start value, read when the tween starts unless a From value fixed it.
void Begin(Record& r) {
    // Set before the getter runs, so a From called inside the getter is already refused.
    r.started = true;
    if (!r.hasStart) {
        r.start = Read(r);
        if (!Finite(r.start, Dimension(r.kind))) {
            Log::ErrorOnce(Format("tween of {0} '{1}': its start value is not a number; it starts at its end",
                                  KindName(r.kind), PathOf(r)));
            r.start = r.end;
        }
    }
    // With start and end equal, each step writes the same value, while the duration, the loops and
    // onComplete run as usual.
    if (r.holdStill) r.end = r.start;
}

double Total(const Record& r) {
    // Infinity keeps the end test in Step false for an endless tween. Otherwise three loops of 0.5
    // seconds give 1.5.
    return r.loops < 0 ? std::numeric_limits<double>::infinity() : r.duration * r.loops;
}

// Yoyo with an even number of plays ends where it began.
bool EndsAtStart(const Record& r) { return r.loopType == LoopType::Yoyo && r.loops > 0 && r.loops % 2 == 0; }

// The final value, then onComplete (each its own failure boundary); the tween is over.
void Finish(Record& r) {
    // A setter that completes its own tween does not start a second finish.
    if (r.finishing) return;
    r.finishing = true;
    r.position = Total(r);
    const bool endless = r.loops < 0;
    const bool gone = TargetGone(r);
    // If this write throws, the failure stays inside the boundary: the tween is still ended below
    // and its onComplete still runs.
    if (!gone)
        Guarded("tween", [&] { return PathOf(r); }, [&] {
            // Complete can come before the first step or during the delay. The start is needed
            // even then, for a yoyo that ends there or for a refused end value.
            if (!r.started) Begin(r);
            WriteAt(r, EndsAtStart(r) ? 0.0f : 1.0f);
        });
    // Moved to a local so that the callback outlives the slot's Callbacks, which Compact clears,
    // even if it resets all tweens itself.
    std::function<void()> onComplete = std::move(r.calls->onComplete);
    // Ended before the callback runs, so onComplete sees the handle as inactive and can start a
    // new tween on the same target.
    End(r);
    // The slot keeps its target until the end of the pass, so the path can still be read.
    if (onComplete && !endless && !gone) Guarded("tween onComplete", [&] { return PathOf(r); }, onComplete);
}

void WriteAtPosition(Record& r) {
    // There is no fraction to work out. An endless tween of duration 0 comes here and shows its
    // end value; a finite one has a total of 0 and goes to Finish instead.
    if (r.duration <= 0) return WriteAt(r, 1.0f);
    // Plays done so far: the whole ones and the fraction of the current one.
    double plays = r.position * r.perSecond;
    int64_t whole = 0;
    if (plays >= 1.0) {
        // With a duration of 0.5 and a position of 1.2, plays is 2.4: two whole loops done and 0.4
        // of the third.
        whole = static_cast<int64_t>(plays);
        plays -= static_cast<double>(whole);
        // At position 1.0 of the same tween, plays is 2.0 with nothing left over. It becomes loop
        // 1 at fraction 1, so Restart shows the end value, and Yoyo, on its way back in loop 1,
        // shows the start.
        if (plays * r.duration <= kTolerance) {
            // A loop's last step shows its end, not the next one's start.
            --whole;
            plays = 1.0;
        }
    }
    float t = Math::Clamp01(static_cast<float>(plays));
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into an odd loop shows
    // what 0.75 shows in an even one.
    if (r.loopType == LoopType::Yoyo && (whole & 1) != 0) t = 1.0f - t;
    WriteAt(r, Tween::EaseValue(r.ease, t));
}

void Step(Record& r, double dt) {
    // Ends without onComplete, because there is nothing left to write to.
    if (TargetGone(r)) return End(r);
    if (!r.started) {
        r.clock += dt;
        // The time past the delay is carried into the tween. With a delay of 0.1 and steps of
        // 0.04, the third step brings the clock to 0.12 and starts at position 0.02.
        double played = r.clock - r.delay;
        // Also holds back a tween without a delay while dt is 0, as on scaled time when the game
        // stands still.
        if (played <= kTolerance) return;
        // Begun only after the delay, so the start value is what the target holds then, not when
        // the tween was made.
        Begin(r);
        // A tween set to run backwards before it began has nowhere to go; position 0 sends it into
        // the branch below, which writes the start and pauses.
        r.position = r.backwards ? 0 : played;
    } else {
        r.position += r.backwards ? -dt : dt;
    }
    // Reaching the start pauses the tween but does not end it, so the handle stays valid and
    // PlayForward can run it again.
    if (r.backwards && r.position <= kTolerance) {
        r.position = 0;
        r.paused = true;
        return WriteAt(r, 0.0f);
    }
    if (!r.backwards && r.position >= Total(r) - kTolerance) return Finish(r);
    WriteAtPosition(r);
}

// Drops the dead slots from the order, keeping it, and frees them.
void Compact() {
    TweenState& s = S();
    if (!s.dirty) return;
    size_t kept = 0;
    for (uint32_t index : s.order) {
        Record& r = At(index);
        if (r.alive) {
            // Writing into the vector being walked is fine: kept cannot get ahead of the element
            // being read.
            s.order[kept++] = index;
            continue;
        }
        r.target = Ref<EngineObject>();
        *r.calls = Callbacks();
        // The slot freed last is reused first. Its generation was already raised by End and stays
        // in the record.
        r.nextFree = s.freeHead;
        s.freeHead = index;
    }
    s.order.resize(kept);
    s.dirty = false;
}

std::string DescribeFor(const Record& r) { return Format("tween of {0} '{1}'", KindName(r.kind), PathOf(r)); }

} // namespace

// Tween's friend, and the way for the helpers here to reach its private constructor and fields.
struct TweenAccess {
    static Tween Make(uint32_t index, uint32_t generation) { return Tween(index, generation); }
    static Record* Get(const Tween& t) { return Find(t.index_, t.generation_); }
};

namespace {

// A fresh record at the end of the creation order, and its handle; out is the record (nullptr
// and no tween without a live target).
Tween New(Kind kind, const Ref<EngineObject>& target, bool hasTarget, const Values& end, float duration,
          Record*& out) {
    out = nullptr;
    // The empty handle returned here is inactive, so options chained onto it do nothing.
    if (hasTarget && !target) return Tween();
    TweenState& s = S();
    uint32_t index;
    if (s.freeHead != kNoSlot) {
        index = s.freeHead;
        s.freeHead = At(index).nextFree;
    } else {
        index = s.size++;
        // A chunk is added when the index first passes into it: index 256 shifts to 1, which
        // equals the count while only one chunk exists.
        if ((index >> kChunkShift) == s.chunks.size()) s.chunks.push_back(std::make_unique<Chunk>());
    }
    Record& r = At(index);
    // Carried over the reset below. Starting again at 1 could make an old handle to this slot
    // match the new tween.
    const uint32_t generation = r.generation;
    r = Record();
    r.generation = generation;
    r.calls = &s.chunks[index >> kChunkShift]->calls[index & (kChunkSize - 1)];
    r.alive = true;
    r.kind = kind;
    r.target = target;
    r.hasTarget = hasTarget;
    r.end = end;
    s.order.push_back(index);
    ++s.alive;
    // Written as a negated comparison so that NaN is caught too.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        Log::Error(Format("{0}: duration {1} is not a time of 0 or more; taken as 0", DescribeFor(r), duration));
        duration = 0;
    }
    r.duration = duration;
    r.perSecond = duration > 0 ? 1.0 / duration : 0.0;
    if (!Finite(end, Dimension(kind))) {
        Log::Error(Format("{0}: its end value is not a number; the target keeps its value", DescribeFor(r)));
        // The tween is still made, so code waiting for its onComplete is not left hanging.
        r.holdStill = true;
    }
    out = &r;
    return TweenAccess::Make(index, generation);
}

Tween NewOn(Kind kind, const Ref<EngineObject>& target, const Values& end, float duration) {
    Record* r;
    return New(kind, target, true, end, duration, r);
}

} // namespace

// ---- kinds -------------------------------------------------------------------------------

Tween Tween::LocalScale(const Ref<Transform>& target, Vector3 end, float duration) {
    return NewOn(Kind::LocalScale, target, Of(end), duration);
}

Tween Tween::LocalPosition(const Ref<Transform>& target, Vector3 end, float duration) {
    return NewOn(Kind::LocalPosition, target, Of(end), duration);
}

Tween Tween::WorldPosition(const Ref<Transform>& target, Vector3 end, float duration) {
    return NewOn(Kind::WorldPosition, target, Of(end), duration);
}

Tween Tween::AnchoredPosition(const Ref<RectTransform>& target, Vector2 end, float duration, bool snapping) {
    Record* r;
    Tween t = New(Kind::AnchoredPosition, target, true, Of(end), duration, r);
    if (r) r->snapping = snapping;
    return t;
}

Tween Tween::LocalRotation(const Ref<Transform>& target, Vector3 endEulerAngles, float duration) {
    Record* r;
    // The raw angles go in first so that New checks the three numbers the caller gave; they become
    // a quaternion only once they have passed.
    Tween t = New(Kind::LocalRotation, target, true, Of(endEulerAngles), duration, r);
    if (r && !r->holdStill) r->end = Of(Quaternion::Euler(endEulerAngles));
    return t;
}

Tween Tween::GraphicColor(const Ref<Graphic>& target, Color end, float duration) {
    return NewOn(Kind::GraphicColor, target, Of(end), duration);
}

Tween Tween::GraphicAlpha(const Ref<Graphic>& target, float end, float duration) {
    return NewOn(Kind::GraphicAlpha, target, Of(end), duration);
}

Tween Tween::SizeDelta(const Ref<RectTransform>& target, Vector2 end, float duration) {
    return NewOn(Kind::SizeDelta, target, Of(end), duration);
}

Tween Tween::CanvasGroupAlpha(const Ref<CanvasGroup>& target, float end, float duration) {
    return NewOn(Kind::CanvasGroupAlpha, target, Of(end), duration);
}

Tween Tween::Float(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                   const Ref<EngineObject>& target) {
    // Read and Write call both without a test, so neither may be empty.
    if (!getter || !setter) {
        Log::Error("float tween without a getter and a setter: not made");
        return Tween();
    }
    Record* r;
    Tween t = New(Kind::Float, target, static_cast<bool>(target), Of(end), duration, r);
    if (r) {
        r->calls->getter = std::move(getter);
        r->calls->setter = std::move(setter);
    }
    return t;
}

// ---- options -----------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (Record* r = TweenAccess::Get(*this)) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Record* r = TweenAccess::Get(*this);
    if (!r) return *this;
    if (std::isnan(seconds) || std::isinf(seconds)) {
        Log::Error(Format("{0}: delay {1} is not a time; taken as 0", DescribeFor(*r), seconds));
        seconds = 0;
    }
    // Read by Step only until the tween starts; a later change has no effect.
    r->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Record* r = TweenAccess::Get(*this)) {
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (Record* r = TweenAccess::Get(*this)) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (Record* r = TweenAccess::Get(*this)) r->calls->onComplete = std::move(onComplete);
    return *this;
}

namespace {

// The start fixed now and written at once.
void FixStart(Record& r, const Values& start, int dimension) {
    // For example, a Vector2 given to a local scale tween is 2 against 3 and changes nothing.
    // Rotations take a Vector3 of Euler angles.
    if (dimension != Dimension(r.kind)) {
        Log::Error(Format("{0}: a From value of {1} components for a value of {2}; ignored", DescribeFor(r),
                          dimension, Dimension(r.kind)));
        return;
    }
    if (!Finite(start, dimension)) {
        Log::Error(Format("{0}: its From value is not a number; ignored", DescribeFor(r)));
        return;
    }
    if (TargetGone(r) || r.started) return;
    r.start = r.kind == Kind::LocalRotation ? Of(Quaternion::Euler(start.v[0], start.v[1], start.v[2])) : start;
    r.hasStart = true;
    if (r.holdStill) return;
    // Written now rather than at the first step, so the target does not show its old value during
    // the delay.
    WriteAt(r, 0.0f);
}

} // namespace

Tween& Tween::From() {
    Record* r = TweenAccess::Get(*this);
    if (!r || r->started || r->holdStill || TargetGone(*r)) return *this;
    Values current = Read(*r);
    if (!Finite(current, Dimension(r->kind))) {
        Log::Error(Format("{0}: its current value is not a number; From ignored", DescribeFor(*r)));
        return *this;
    }
    // The two ends swap roles: a graphic of alpha 1 tweened to 0 is set to 0 here and then eases
    // up to 1.
    r->start = r->end;
    r->end = current;
    // Keeps Begin from reading the start again.
    r->hasStart = true;
    WriteAt(*r, 0.0f);
    return *this;
}

Tween& Tween::From(float start) {
    if (Record* r = TweenAccess::Get(*this)) FixStart(*r, Of(start), 1);
    return *this;
}

Tween& Tween::From(Vector2 start) {
    if (Record* r = TweenAccess::Get(*this)) FixStart(*r, Of(start), 2);
    return *this;
}

Tween& Tween::From(Vector3 start) {
    if (Record* r = TweenAccess::Get(*this)) FixStart(*r, Of(start), 3);
    return *this;
}

Tween& Tween::From(Color start) {
    if (Record* r = TweenAccess::Get(*this)) FixStart(*r, Of(start), 4);
    return *this;
}

// ---- control -----------------------------------------------------------------------------

void Tween::Pause() {
    // UpdateAll skips paused tweens altogether, so a delay stops running too.
    if (Record* r = TweenAccess::Get(*this)) r->paused = true;
}

void Tween::PlayForward() {
    if (Record* r = TweenAccess::Get(*this)) {
        r->paused = false;
        r->backwards = false;
    }
}

void Tween::PlayBackwards() {
    if (Record* r = TweenAccess::Get(*this)) {
        r->paused = false;
        r->backwards = true;
    }
}

void Tween::Rewind() {
    Record* r = TweenAccess::Get(*this);
    if (!r) return;
    r->paused = true;
    // The delay clock is left as it is: a tween that has started does not wait again when played
    // forward.
    r->position = 0;
    // Before the start there may be no start value to write yet.
    if (!r->started || TargetGone(*r)) return;
    Guarded("tween", [&] { return PathOf(*r); }, [&] { WriteAt(*r, 0.0f); });
}

void Tween::Complete() {
    if (Record* r = TweenAccess::Get(*this)) Finish(*r);
}

void Tween::Kill(bool complete) {
    Record* r = TweenAccess::Get(*this);
    if (!r) return;
    if (complete)
        Finish(*r);
    else
        End(*r);
}

bool Tween::IsActive() const { return TweenAccess::Get(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const Record* r = TweenAccess::Get(*this);
    // True during the delay as well.
    return r && !r->paused;
}

int Tween::Kill(const RefBase& target, bool complete) {
    if (target.RawGeneration() == 0) return 0;
    TweenState& s = S();
    int ended = 0;
    // Tweens that onComplete makes meanwhile are not among them.
    const size_t count = s.order.size();
    for (size_t i = 0; i < count; ++i) {
        // Reached by index because an onComplete may add to the order and move its storage; the
        // record itself stays put.
        Record& r = At(s.order[i]);
        // Compares the raw index and generation, so the object itself need not be alive to match.
        if (!r.alive || !r.hasTarget || r.target.RawIndex() != target.RawIndex() ||
            r.target.RawGeneration() != target.RawGeneration())
            continue;
        ++ended;
        if (complete)
            Finish(r);
        else
            End(r);
    }
    return ended;
}

int Tween::ActiveCount() { return S().alive; }

float Tween::EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: {
            // The halves mirror each other: 0.25 gives 0.125 and 0.75 gives 0.875.
            if (t < 0.5f) return 2.0f * t * t;
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::OutBack: {
            float u = t - 1.0f;
            // Overshoots before settling: at t = 0.5 it is already about 1.088, then it comes back
            // to 1.
            return 1.0f + 2.70158f * u * u * u + 1.70158f * u * u;
        }
        case Ease::InOutSine: return (1.0f - std::cos(Math::PI * t)) / 2.0f;
    }
    return t;
}

// ---- the phase ---------------------------------------------------------------------------

void Tween::UpdateAll() {
    TweenState& s = S();
    if (s.stepping) return;
    s.stepping = true;
    const double scaled = TimeControl::GameTimeDouble() - TimeControl::PreviousGameTimeDouble();
    const double unscaled = TimeControl::UnscaledTimeDouble() - TimeControl::PreviousUnscaledTimeDouble();
    // Tweens made during the pass start next frame.
    const size_t count = s.order.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = At(s.order[i]);
        // A tween may have been killed earlier in this same pass, with its slot still in the
        // order.
        if (!r.alive || r.paused) continue;
        const double dt = r.unscaled ? unscaled : scaled;
        // A step that throws ends its tween: it is reported once, not every frame.
        if (!Guarded("tween", [&] { return PathOf(r); }, [&] { Step(r, dt); })) End(r);
    }
    s.stepping = false;
    // Runs after the loop because it shifts the entries that the loop reaches by index.
    Compact();
}

void Tween::ResetAll() {
    TweenState& s = S();
    // Ends them without onComplete. The chunks are kept and their slots reused.
    for (uint32_t index : s.order) End(At(index));
    Compact();
    s.alive = 0;
}

void InstallTweens() {
    // Without this hook the engine would not step tweens; they would be made and stay where they
    // are.
    Engine::AddPhaseHook(Phase::Tweens, Tween::UpdateAll);
    Engine::AddResetHook(Tween::ResetAll);
}

} // namespace engine
