// Animation clip files (the AnimationClip resource converter).
// Checks: no clip comes with exactly one error line and a clip with none; a clip has a finite
// length above 0, finite root motion, its events in time order within the clip, every curve
// keyed with finite values at times that never go back; the events a playback passes over two
// cycles are bounded and within the clip.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "engine/anim/AnimationClip.h"

#include <cmath>

ORV3_FUZZ_TARGET(AnimationClip) {
    if (size > 65536) return 0;
    orv3fuzz::EngineReady();
    engine::Log::Clear();
    const std::string path = orv3fuzz::PutText("Clip", data, size);
    const engine::Ref<engine::AnimationClip> clip = engine::Resources::Load<engine::AnimationClip>(path);
    const int errors = orv3fuzz::ErrorLines();
    if (!clip) {
        ORV3_FUZZ_CHECK(errors == 1, "a refused clip without its one error line");
        return 0;
    }
    ORV3_FUZZ_CHECK(errors == 0, "a clip read with an error line");
    const float length = clip->length();
    ORV3_FUZZ_CHECK(std::isfinite(length) && length > 0, "a clip length that is not finite and above 0");
    ORV3_FUZZ_CHECK(std::isfinite(clip->velocity.x) && std::isfinite(clip->velocity.y) &&
                        std::isfinite(clip->velocity.z) && std::isfinite(clip->yawRate),
                    "root motion that is not finite");
    float last = 0;
    for (const engine::AnimationEvent& event : clip->Events()) {
        ORV3_FUZZ_CHECK(std::isfinite(event.time) && event.time >= last && event.time <= length,
                        "an event out of order or outside the clip");
        ORV3_FUZZ_CHECK(std::isfinite(event.floatParameter), "an event value that is not finite");
        last = event.time;
    }
    for (const engine::ClipCurve& curve : clip->Curves()) {
        ORV3_FUZZ_CHECK(!curve.keys.empty(), "a curve without keys");
        float previous = -INFINITY;
        for (const engine::Keyframe& key : curve.keys) {
            ORV3_FUZZ_CHECK(std::isfinite(key.time) && std::isfinite(key.value), "a key that is not finite");
            ORV3_FUZZ_CHECK(key.time >= previous, "key times going back");
            previous = key.time;
        }
        ORV3_FUZZ_CHECK(std::isfinite(curve.Evaluate(length * 0.5f)), "a curve evaluating to no number");
    }
    const auto passed = clip->EventsPassed(0, 2.0 * length, true, engine::WrapMode::Loop);
    ORV3_FUZZ_CHECK(passed.size() <= 3 * clip->Events().size(), "more events passed than two cycles hold");
    return 0;
}
