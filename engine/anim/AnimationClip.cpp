/*
 * Turns JSON into checked animation clips and plays them back as curve values and timed events.
 * Reading goes from ReadClip down to ReadEvent and ReadCurve, which stop at the first problem, put
 * the reason in a shared error text and leave the half-built result to be dropped. A finished clip
 * holds its events in time order, and its curves have non-decreasing key times; EventsPassed and
 * Evaluate rely on that order instead of checking it. SampleAnimation evaluates the curves at one
 * clip time and writes the values onto the owner or its children. Sending an event publishes it
 * through a file-wide pointer for as long as its handlers run.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Euler channels of one target, applied together so one axis does not disturb the others.
struct EulerWrite {
    // Serves as the key too: SampleAnimation keeps one entry per target, however many of its axes
    // have curves.
    Object* target;
    float values[3];
    // Marks the axes that have a curve. The others keep the angle read from the transform when the
    // entry is applied, not the 0 in values.
    bool set[3];
};

} // namespace

namespace {

using Json = nlohmann::json;

// Points at the event itself, not at a copy, so it is meaningful only while Send is running
// further up the stack.
const AnimationEvent* currentEvent = nullptr;

// The most loops one update may pass through; more means a runaway time step.
constexpr double MaxCyclesPerStep = 1000;

// One row that ties the property text used in JSON to its enum member.
struct PropertyName {
    const char* name;
    CurveProperty property;
};
// ReadCurve compares the whole text exactly, capitals included, so a new curve property needs a
// row here as well as a case in SampleAnimation.
constexpr PropertyName PropertyNames[] = {
    {"localPosition.x", CurveProperty::LocalPositionX}, {"localPosition.y", CurveProperty::LocalPositionY},
    {"localPosition.z", CurveProperty::LocalPositionZ}, {"localEulerAngles.x", CurveProperty::LocalEulerX},
    {"localEulerAngles.y", CurveProperty::LocalEulerY}, {"localEulerAngles.z", CurveProperty::LocalEulerZ},
    {"localScale.x", CurveProperty::LocalScaleX},       {"localScale.y", CurveProperty::LocalScaleY},
    {"localScale.z", CurveProperty::LocalScaleZ},       {"active", CurveProperty::Active},
    {"alpha", CurveProperty::Alpha},                    {"color.r", CurveProperty::ColorR},
    {"color.g", CurveProperty::ColorG},                 {"color.b", CurveProperty::ColorB},
    {"color.a", CurveProperty::ColorA},
};

// Reads an optional number a float holds; false (with `error` set) when present but not one.
bool ReadNumber(const Json& data, const char* key, float& out, std::string& error) {
    auto it = data.find(key);
    // An absent key is no failure: `out` keeps the default it came with.
    if (it == data.end()) return true;
    auto value = JsonFloat(*it);
    if (!value) {
        error = Format("\"{0}\" is not a finite number", key);
        return false;
    }
    out = *value;
    return true;
}

// Fills the event field by field. Only the function name is required; an absent time, int, float
// or string keeps the default of AnimationEvent. After a false return the event may be partly
// filled, so the caller must drop it.
bool ReadEvent(const Json& data, float length, AnimationEvent& event, std::string& error) {
    if (!data.is_object()) {
        error = "an event is not an object";
        return false;
    }
    auto function = data.find("function");
    if (function == data.end() || !function->is_string() || function->get<std::string>().empty()) {
        error = "an event has no \"function\"";
        return false;
    }
    event.functionName = function->get<std::string>();
    if (!ReadNumber(data, "time", event.time, error) || !ReadNumber(data, "float", event.floatParameter, error))
        return false;
    // Both ends belong to the clip: with a length of 0.8, times 0 and 0.8 pass and 0.9 is refused.
    // This has to follow the reading of "time", or it would test the default.
    if (event.time < 0 || event.time > length) {
        error = Format("event '{0}' at {1} lies outside the clip", event.functionName, event.time);
        return false;
    }
    if (auto i = data.find("int"); i != data.end()) {
        auto value = JsonInt(*i);
        if (!value) {
            error = Format("event '{0}': \"int\" is not an integer", event.functionName);
            return false;
        }
        event.intParameter = *value;
    }
    if (auto s = data.find("string"); s != data.end()) {
        if (!s->is_string()) {
            error = Format("event '{0}': \"string\" is not a text", event.functionName);
            return false;
        }
        event.stringParameter = s->get<std::string>();
    }
    return true;
}

bool ReadCurve(const Json& data, ClipCurve& curve, std::string& error) {
    if (!data.is_object()) {
        error = "a curve is not an object";
        return false;
    }
    // Without a path the curve keeps the empty one, which SampleAnimation takes as the owner
    // itself.
    if (auto path = data.find("path"); path != data.end()) {
        if (!path->is_string()) {
            error = "a curve's \"path\" is not a text";
            return false;
        }
        curve.path = path->get<std::string>();
    }
    std::string property = data.contains("property") && data["property"].is_string() ? data["property"].get<std::string>() : "";
    auto known = std::find_if(std::begin(PropertyNames), std::end(PropertyNames),
                              [&](const PropertyName& p) { return property == p.name; });
    if (known == std::end(PropertyNames)) {
        error = Format("unknown curve property '{0}'", property);
        return false;
    }
    curve.property = known->property;
    auto keys = data.find("keys");
    if (keys == data.end() || !keys->is_array() || keys->empty()) {
        error = Format("curve '{0}' of '{1}' has no keys", property, curve.path);
        return false;
    }
    for (const Json& key : *keys) {
        // The size is tested before indexing, here and for the value, so an entry that is not a
        // pair ends in the error below and no missing element is read.
        auto time = key.is_array() && key.size() == 2 ? JsonFloat(key[0]) : std::nullopt;
        auto value = key.is_array() && key.size() == 2 ? JsonFloat(key[1]) : std::nullopt;
        if (!time || !value) {
            error = Format("curve '{0}' of '{1}': a key is not [time, value]", property, curve.path);
            return false;
        }
        Keyframe frame{*time, *value};
        // Equal times pass, so [[0, 0], [0.5, 0], [0.5, 1]] is a step at 0.5, while 0.5 followed
        // by 0.4 fails. Evaluate searches by halves and would pick wrong neighbours in an unsorted
        // list.
        if (!curve.keys.empty() && frame.time < curve.keys.back().time) {
            error = Format("curve '{0}' of '{1}': key times go back", property, curve.path);
            return false;
        }
        curve.keys.push_back(frame);
    }
    return true;
}

// Name and length are read before the clip is made because its constructor takes them; the rest is
// filled in afterwards. Any early return frees the half-built clip and leaves the reason in
// `error`.
std::unique_ptr<AnimationClip> ReadClip(const Json& data, const std::string& fallbackName, std::string& error) {
    if (!data.is_object()) {
        error = "the clip is not an object";
        return nullptr;
    }
    // The fallback counts only when the JSON has no "name" at all. A name that is present but
    // empty or not a text is an error.
    std::string name = fallbackName;
    if (auto n = data.find("name"); n != data.end()) {
        if (!n->is_string() || n->get<std::string>().empty()) {
            error = "\"name\" is not a text";
            return nullptr;
        }
        name = n->get<std::string>();
    }
    if (name.empty()) {
        error = "a clip has no \"name\"";
        return nullptr;
    }
    auto length = data.find("length");
    std::optional<float> seconds = length == data.end() ? std::nullopt : JsonFloat(*length);
    // Zero must not get through: EventsPassed divides by the length, and so does the animator when
    // it turns seconds into normalised time.
    if (!seconds || *seconds <= 0) {
        error = Format("clip '{0}' needs a \"length\" above 0", name);
        return nullptr;
    }
    bool loop = false;
    if (auto l = data.find("loop"); l != data.end()) {
        if (!l->is_boolean()) {
            error = Format("clip '{0}': \"loop\" is not true or false", name);
            return nullptr;
        }
        loop = l->get<bool>();
    }
    // The constructor derives wrapMode from `loop`, so "wrapMode" must be read later to override
    // it. The two may then differ: isLooping() still reports `loop`.
    auto clip = std::make_unique<AnimationClip>(name, *seconds, loop);
    if (auto v = data.find("velocity"); v != data.end()) {
        const bool three = v->is_array() && v->size() == 3;
        auto x = three ? JsonFloat((*v)[0]) : std::nullopt, y = three ? JsonFloat((*v)[1]) : std::nullopt,
             z = three ? JsonFloat((*v)[2]) : std::nullopt;
        if (!x || !y || !z) {
            error = Format("clip '{0}': \"velocity\" is not three numbers", name);
            return nullptr;
        }
        clip->velocity = Vector3(*x, *y, *z);
    }
    if (!ReadNumber(data, "yawRate", clip->yawRate, error)) return nullptr;
    if (auto w = data.find("wrapMode"); w != data.end()) {
        auto mode = w->is_string() ? EnumFromName<WrapMode>(w->get<std::string>()) : std::nullopt;
        if (!mode) {
            error = Format("clip '{0}': unknown \"wrapMode\" {1}", name, JsonExcerpt(*w));
            return nullptr;
        }
        clip->wrapMode = *mode;
    }
    if (auto events = data.find("events"); events != data.end()) {
        if (!events->is_array()) {
            error = Format("clip '{0}': \"events\" is not a list", name);
            return nullptr;
        }
        for (const Json& e : *events) {
            AnimationEvent event;
            if (!ReadEvent(e, clip->length(), event, error)) {
                // The inner readers do not know the clip, so its name is put in front of their
                // reason here.
                error = Format("clip '{0}': {1}", name, error);
                return nullptr;
            }
            // AddEvent sorts, so the events may stand in the JSON in any order.
            clip->AddEvent(event);
        }
    }
    if (auto curves = data.find("curves"); curves != data.end()) {
        if (!curves->is_array()) {
            error = Format("clip '{0}': \"curves\" is not a list", name);
            return nullptr;
        }
        for (const Json& c : *curves) {
            ClipCurve curve;
            if (!ReadCurve(c, curve, error)) {
                error = Format("clip '{0}': {1}", name, error);
                return nullptr;
            }
            // Curves keep the order of the JSON. If two of them drive the same property of one
            // target, the later one wins when sampled.
            clip->AddCurve(std::move(curve));
        }
    }
    return clip;
}

} // namespace

// Looks for a receiver first, so an event that no component handles is reported once and never
// becomes the current one.
void AnimationEvent::Send(Object& target) const {
    bool received = false;
    for (int i = 0; i < target.ComponentCount() && !received; ++i)
        received = target.ComponentAt(i)->HandlesMessage(functionName);
    if (!received) {
        Log::Error(Format("animation event '{0}' has no receiver", functionName));
        return;
    }
    // The outer event is kept on the stack, so a handler may send another event and still find its
    // own in Current() afterwards, to any depth of nesting.
    const AnimationEvent* outer = currentEvent;
    currentEvent = this;
    target.SendMessage(functionName, stringParameter);
    currentEvent = outer;
}

const AnimationEvent* AnimationEvent::Current() { return currentEvent; }

// Finds the pair of keys around the time by binary search and interpolates between them. A curve
// without keys gives 0.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time < keys.front().time) return keys.front().value;
    // The last key at or before the time; a step (two keys at one time) takes the later.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.end()) return keys.back().value;
    // There is a key before `after`: the time is not below the first key's, so the search cannot
    // have stopped at the beginning.
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    // The divisor is above 0 even beside a step, since a.time <= time < b.time. With keys (0, 0)
    // and (0.5, 1), time 0.2 gives 0 + 1 * (0.2 / 0.5) = 0.4.
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : Asset(std::move(name)), wrapMode(loop ? WrapMode::Loop : WrapMode::Once), length_(length), loop_(loop) {}

void AnimationClip::AddEvent(const AnimationEvent& event) {
    // Inserting at the right place keeps the list sorted, which EventsPassed needs: it walks the
    // list forwards, and backwards for ping-pong, without sorting its result.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, event);
}

// Lays the clip end to end along unwrapped time and tests each event's place in every cycle the
// interval touches. Events are returned as copies, so the list stays usable if a handler destroys
// the clip.
std::vector<AnimationEvent> AnimationClip::EventsPassed(double from, double to, bool includeFrom, WrapMode mode) const {
    std::vector<AnimationEvent> passed;
    // Written as a negation so that a time that is not a number returns nothing too, as does
    // playback running backwards.
    if (events_.empty() || !(to >= from)) return passed;
    const double length = length_;
    const double tolerance = 1e-4 * length;
    // Both bounds shift by the same tolerance, so successive calls join without gap or overlap. In
    // a clip of length 1, going 0 to 0.5 takes an event at 0.50005, because `hi` is 0.5001; going
    // 0.5 to 1 starts above 0.5001 and does not send it twice.
    const double lo = includeFrom ? from - tolerance : from + tolerance;
    const double hi = to + tolerance;
    auto take = [&](double at, const AnimationEvent& event) {
        if (at > lo && at <= hi) passed.push_back(event);
    };
    // These modes have a single pass, so once `from` is past the end no event is found, however
    // long playback goes on.
    if (mode == WrapMode::Once || mode == WrapMode::ClampForever) {
        for (const AnimationEvent& event : events_) take(event.time, event);
        return passed;
    }
    const double period = mode == WrapMode::PingPong ? 2 * length : length;
    // Without the floor at 0, a start at time 0 with includeFrom would have a slightly negative
    // `lo` and begin in cycle -1, whose end falls on 0: an event at the clip's end would fire at
    // the start.
    const double first = std::floor(std::max(lo, 0.0) / period);
    // Counted apart from the cycle number: far out, adding one to it changes nothing.
    const double cycles = std::min(std::floor(hi / period) - first, MaxCyclesPerStep);
    // Negative when the whole interval ends before 0, and not a number when it starts at infinity;
    // the negated test turns both away before the cast to int.
    if (!(cycles >= 0)) return passed;
    // Both the first and the last cycle are included. A looping clip of 0.8 going from 0.7 to 1.7
    // has first = 0 and cycles = 2, so the starts are 0, 0.8 and 1.6; an event at 0.35 is taken
    // once, at 1.15.
    for (int n = 0; n <= static_cast<int>(cycles); ++n) {
        const double start = (first + n) * period;
        for (const AnimationEvent& event : events_) take(start + event.time, event);
        // A ping-pong cycle has a second half that mirrors the first: in a clip of length 1, an
        // event at 0.2 is passed at 0.2 and again at 1.8.
        if (mode != WrapMode::PingPong) continue;
        // Back again: the ends are passed once, at the turn and at the next cycle's start.
        for (auto it = events_.rbegin(); it != events_.rend(); ++it)
            if (it->time > 0 && it->time < length_) take(start + 2 * length - it->time, *it);
    }
    return passed;
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data, const std::string& source,
                                                       const std::string& fallbackName) {
    std::string error;
    auto clip = Read(data, fallbackName, error);
    if (!clip) Log::Error(Format("animation clip '{0}': {1}", source, error));
    return clip;
}

std::unique_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& data, const std::string& fallbackName,
                                                   std::string& error) {
    return ReadClip(data, fallbackName, error);
}

// Works in two passes: the curve loop writes positions, scales, active flags and colours directly
// but only collects Euler angles, which are then applied target by target. `at` is clip time, so
// wrapping or clamping is up to the caller.
void AnimationClip::SampleAnimation(Object& owner, float at) const {
    // The list of the sample before is reused (taken out while in use: a sample may start another).
    static std::vector<EulerWrite> spare;
    std::vector<EulerWrite> eulers;
    eulers.swap(spare);
    // Clearing drops the old entries but keeps their memory, so repeated samples need not
    // allocate.
    eulers.clear();
    for (const ClipCurve& curve : curves_) {
        Object* target = curve.path.empty() ? &owner : owner.FindChild(curve.path).Get();
        if (!target) continue;
        const float value = curve.Evaluate(at);
        Transform* transform = target->TransformRaw();
        const int property = static_cast<int>(curve.property);
        switch (curve.property) {
            case CurveProperty::LocalPositionX:
            case CurveProperty::LocalPositionY:
            case CurveProperty::LocalPositionZ: {
                // One curve drives one axis, so the vector is read, changed in that axis and
                // written back. The position members are numbered from 0, so the property number
                // is the axis.
                Vector3 p = transform->localPosition();
                (property == 0 ? p.x : property == 1 ? p.y : p.z) = value;
                transform->SetLocalPosition(p);
                break;
            }
            case CurveProperty::LocalScaleX:
            case CurveProperty::LocalScaleY:
            case CurveProperty::LocalScaleZ: {
                Vector3 s = transform->localScale();
                // Members count on from LocalScaleX: LocalScaleY is 7, and 7 - 6 = 1 selects y.
                // The Euler and colour cases rest on the same consecutive numbering.
                const int axis = property - static_cast<int>(CurveProperty::LocalScaleX);
                (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = value;
                transform->SetLocalScale(s);
                break;
            }
            case CurveProperty::LocalEulerX:
            case CurveProperty::LocalEulerY:
            case CurveProperty::LocalEulerZ: {
                const int axis = property - static_cast<int>(CurveProperty::LocalEulerX);
                auto write = std::find_if(eulers.begin(), eulers.end(), [&](const EulerWrite& w) { return w.target == target; });
                // insert returns a valid iterator to the new entry; the one held before may dangle
                // once the list has grown.
                if (write == eulers.end()) write = eulers.insert(eulers.end(), EulerWrite{target, {0, 0, 0}, {false, false, false}});
                write->values[axis] = value;
                write->set[axis] = true;
                break;
            }
            // Between keys the value is interpolated, so a ramp from 0 to 1 switches the object on
            // half-way.
            case CurveProperty::Active: target->SetActive(value >= 0.5f); break;
            case CurveProperty::Alpha:
                if (auto group = target->GetComponent<CanvasGroup>()) group->alpha = value;
                break;
            case CurveProperty::ColorR:
            case CurveProperty::ColorG:
            case CurveProperty::ColorB:
            case CurveProperty::ColorA:
                if (auto graphic = target->GetComponent<Graphic>()) {
                    // A reference, so the write goes straight into the graphic and the other three
                    // channels stay as they are.
                    Color& c = graphic->color;
                    const int channel = property - static_cast<int>(CurveProperty::ColorR);
                    (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = value;
                }
                break;
        }
    }
    for (const EulerWrite& write : eulers) {
        Transform* transform = write.target->TransformRaw();
        Vector3 e = transform->localEulerAngles();
        if (write.set[0]) e.x = write.values[0];
        if (write.set[1]) e.y = write.values[1];
        if (write.set[2]) e.z = write.values[2];
        transform->SetLocalEulerAngles(e);
    }
    // Hands the storage back for the next sample.
    spare.swap(eulers);
}

} // namespace engine
