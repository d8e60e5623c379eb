#pragma once
// Animation clips: a length, root motion for the animator (a constant local velocity and a yaw
// rate), events at clip times and linear key curves for clip animation. A clip in JSON (alone
// in a clip file, or inside a controller's "clips"):
//
//   { "name": "run_loop", "length": 0.8, "loop": true,
//     "velocity": [0, 0, 8.5], "yawRate": 0,                       (local m/s, degrees/s)
//     "events": [ {"time": 0.35, "function": "OnThrowRelease", "int": 0, "float": 0, "string": ""} ],
//     "curves": [ {"path": "Child/Name", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1]]} ],
//     "wrapMode": "Once" | "Loop" | "PingPong" | "ClampForever" }
//
// Numbers must be finite as floats and "int" an int; "wrapMode" is a member name.
// "length" (> 0) is required; "name" defaults to the resource's name, "loop" to false,
// "wrapMode" to Loop for a looping clip and Once otherwise. Event times lie in [0, length];
// key times do not decrease (two keys at one time make a step). Curve properties:
// localPosition.x/y/z, localEulerAngles.x/y/z, localScale.x/y/z, active (on from 0.5),
// alpha (the target's canvas group), color.r/g/b/a (the target's graphic).
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

ENGINE_ENUM(WrapMode, (Once, 0), (Loop, 1), (PingPong, 2), (ClampForever, 3))

// A call of the handlers named functionName on the animated object (Component::Handle), with
// the text parameter as the message argument; handlers read the other values from Current().
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;

    // Calls the handlers on the object; with none, the error line
    // "animation event '<name>' has no receiver".
    void Send(Object& target) const;
    // The event being delivered, inside its handlers; nullptr elsewhere.
    static const AnimationEvent* Current();
};

ENGINE_ENUM(CurveProperty, (LocalPositionX, 0), (LocalPositionY, 1), (LocalPositionZ, 2), (LocalEulerX, 3),
            (LocalEulerY, 4), (LocalEulerZ, 5), (LocalScaleX, 6), (LocalScaleY, 7), (LocalScaleZ, 8),
            (Active, 9), (Alpha, 10), (ColorR, 11), (ColorG, 12), (ColorB, 13), (ColorA, 14))

struct Keyframe {
    float time = 0;
    float value = 0;
};

// One animated value on a child path ("" is the animated object itself).
struct ClipCurve {
    std::string path;
    CurveProperty property = CurveProperty::LocalPositionX;
    std::vector<Keyframe> keys;

    // Linear between keys, held before the first and after the last.
    float Evaluate(float time) const;
};

class AnimationClip : public Asset {
public:
    AnimationClip(std::string name, float length, bool loop = false);
    std::string TypeName() const override { return "AnimationClip"; }

    // Seconds.
    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    WrapMode wrapMode = WrapMode::Once;
    // Root motion: local metres per second and degrees per second about y.
    Vector3 velocity;
    float yawRate = 0;

    // Kept in time order; an event at the time of others goes after them.
    void AddEvent(const AnimationEvent& event);
    const std::vector<AnimationEvent>& Events() const { return events_; }

    void AddCurve(ClipCurve curve) { curves_.push_back(std::move(curve)); }
    const std::vector<ClipCurve>& Curves() const { return curves_; }
    // Writes every curve's value at the clip time onto its target under the owner (a missing
    // child path is skipped).
    void SampleAnimation(Object& owner, float time) const;

    // The events that playback passes going from `from` to `to` seconds of unwrapped time (the
    // time from the start of playback), in the order it passes them: loops repeat the clip,
    // ping-pong plays it forth and back, other modes play it once. The interval is open at
    // `from` unless includeFrom; times within a ten-thousandth of the length count as reached.
    // One call passes at most 1,001 cycles (more means a runaway time step or a clip too short
    // for its cycles to be told apart).
    std::vector<AnimationEvent> EventsPassed(double from, double to, bool includeFrom, WrapMode mode) const;

    // Null and an error line naming `source` when the JSON does not describe a clip.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& data, const std::string& source,
                                                   const std::string& fallbackName);
    // The same without the line: null with the reason in `error`.
    static std::unique_ptr<AnimationClip> Read(const nlohmann::json& data, const std::string& fallbackName,
                                               std::string& error);

private:
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    std::vector<ClipCurve> curves_;
};

} // namespace engine
