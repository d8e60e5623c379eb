// The animation phase of a match: 30 figures, each playing a controller of three layers and
// about forty states (nested machines, trigger, int and exit-time transitions, a few
// behaviours, root motion and clip events), driven by parameter changes as play code would.
// Prints animator updates per second (one update = one animator, all its layers).
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::Format;

// Sits on state S0 of each of the three base-layer machines, so it counts entries into those
// states and no others.
class Follow : public engine::StateBehaviour {
public:
    int entered = 0;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++entered; }
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        // Takes the animator's root position over to the transform while the state plays, so the
        // clip's velocity moves the figure.
        animator.transform()->SetPosition(animator.rootPosition());
    }
};

// Sits on the Plant state of the FEET layer, the one layer with "ikPass" set, and so brings the IK
// callback into the measured work.
class Lean : public engine::StateBehaviour {
public:
    void OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) override {
        // Turns the body about the y axis by 10 degrees times the normalized time, 5 degrees
        // halfway through the clip, on top of the rotation it already has.
        animator.SetBodyRotation(engine::Quaternion::Euler(0, 10 * info.normalizedTime, 0) * animator.bodyRotation());
    }
};

// Layer 0: an idle state and three machines of ten states; each state goes on by exit time
// or by the "Step" int, any state returns to idle on "Reset".
std::string BaseLayer() {
    // Gives 1 + 3 x 10 = 31 states; with the four of UPPER and the two of FEET the controller has
    // 37.
    std::string machines;
    for (int m = 0; m < 3; ++m) {
        std::string states;
        for (int s = 0; s < 10; ++s) {
            // Wraps within the machine, so S9 goes on to S0 and the exit-time chain never ends by
            // itself.
            std::string next = Format("M{0}.S{1}", m, (s + 1) % 10);
            // Doubled braces come out as literal JSON braces. Argument 5 is both the target
            // machine and the Step value that leads there: M0 leaves for M1 when Step is 1, M2 for
            // M0 when it is 0. Even states play walk, odd ones run.
            states += Format(R"({0}{{"name": "S{1}", "clip": "{2}", "behaviours": [{3}],
                "transitions": [{{"to": "{4}", "exitTime": 0.95, "duration": 0.1}},
                                {{"to": "M{5}", "conditions": [{{"parameter": "Step", "mode": "Equals", "threshold": {5}}}], "duration": 0.05}}]}})",
                             s ? "," : "", s, s % 2 ? "run" : "walk", s == 0 ? R"({"type": "Follow"})" : "", next, (m + 1) % 3);
        }
        machines += Format(R"({0}{{"name": "M{1}", "states": [{2}]}})", m ? "," : "", m, states);
    }
    // Idle is left by the "Go" trigger alone, so a figure rests there after "Reset" until the next
    // "Go".
    return Format(R"({{"name": "BASE", "machine": {{"default": "Idle",
        "anyState": [{{"to": "Idle", "conditions": [{{"parameter": "Reset", "mode": "If"}}], "duration": 0.1}}],
        "states": [{{"name": "Idle", "clip": "idle", "transitions": [{{"to": "M0", "conditions": [{{"parameter": "Go", "mode": "If"}}], "duration": 0.1}}]}}],
        "machines": [{0}]}}}})",
                  machines);
}

std::string ControllerJson() {
    // Names tie the parts together: "OnStep" must match the handler in StepListener, "Follow" and
    // "Lean" the registered behaviours, and the parameters the calls in the frame loop. Walk is
    // the one clip with an event.
    return Format(R"({{"name": "Bench",
      "parameters": [{{"name": "Go", "type": "Trigger"}}, {{"name": "Reset", "type": "Trigger"}}, {{"name": "Step", "type": "Int"}},
                     {{"name": "Look", "type": "Bool"}}, {{"name": "Blend", "type": "Float", "default": 1}}],
      "clips": [{{"name": "idle", "length": 2, "loop": true}},
                {{"name": "walk", "length": 1, "loop": true, "velocity": [0, 0, 1.5], "events": [{{"time": 0.5, "function": "OnStep"}}]}},
                {{"name": "run", "length": 0.7, "loop": true, "velocity": [0, 0, 6], "yawRate": 5}},
                {{"name": "face", "length": 3, "loop": true}}],
      "layers": [{0},
        {{"name": "UPPER", "machine": {{"states": [
          {{"name": "Rest", "clip": "face", "transitions": [{{"to": "Look", "conditions": [{{"parameter": "Look", "mode": "If"}}], "duration": 0.2}}]}},
          {{"name": "Look", "clip": "face", "speedParameter": "Blend", "transitions": [{{"to": "Rest", "conditions": [{{"parameter": "Look", "mode": "IfNot"}}], "duration": 0.2}}]}},
          {{"name": "Wave", "clip": "face"}}, {{"name": "Nod", "clip": "face"}}]}}}},
        {{"name": "FEET", "ikPass": true, "machine": {{"states": [
          {{"name": "Plant", "clip": "face", "behaviours": [{{"type": "Lean"}}]}}, {{"name": "Lift", "clip": "face"}}]}}}}]}})",
                  BaseLayer());
}

class StepListener : public engine::Component {
public:
    int steps = 0;
    void Awake() override {
        // Called with the function name from the walk clip's event; another name here would leave
        // steps at 0.
        Handle("OnStep", [this](const std::string&) { ++steps; });
    }
};

void BM_AnimatorUpdates(benchmark::State& state) {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    // Both behaviours are registered before the controller that names them is loaded.
    engine::StateBehaviours::Register<Follow>("Follow");
    engine::StateBehaviours::Register<Lean>("Lean");
    engine::Resources::Register("Bench/Controller", std::make_unique<engine::TextAsset>("Controller", ControllerJson()));
    auto controller = engine::Resources::Load<engine::RuntimeAnimatorController>("Bench/Controller");
    if (!controller) {
        state.SkipWithError("the controller did not load");
        return;
    }
    std::vector<engine::Ref<engine::Animator>> figures;
    for (int i = 0; i < 30; ++i) {
        auto figure = engine::Object::Create(Format("Figure{0}", i));
        // Each figure has its own listener, found again through the animator's GetComponent when
        // the steps are summed.
        figure->AddComponent<StepListener>();
        auto animator = figure->AddComponent<engine::Animator>();
        animator->applyRootMotion = true;
        animator->SetController(controller);
        figures.push_back(animator);
    }
    long frame = 0;
    for (auto _ : state) {
        // Play code touches a few figures each frame; it clears the triggers before firing one.
        for (int i = 0; i < 30; ++i) {
            engine::Animator& a = *figures[static_cast<size_t>(i)];
            // Each figure runs a cycle of 240 frames, shifted by 7 frames from its neighbour. The
            // largest shift is 29 x 7 = 203, below 240, so no two figures are at the same point:
            // figure 1 reaches case 0 at frame 233, figure 0 at 240.
            switch ((frame + i * 7) % 240) {
                case 0:
                    a.ResetTrigger("Reset");
                    a.SetTrigger("Go");
                    break;
                // The value moves on by one each cycle and differs between neighbours: figure 0
                // gets 0 in its first cycle and 1 in its second, so the machines are changed in
                // different orders.
                case 60: a.SetInteger("Step", static_cast<int>((frame / 240 + i) % 3)); break;
                case 100: a.SetBool("Look", true); break;
                case 150: a.SetBool("Look", false); break;
                case 200:
                    // A "Go" still waiting would take the figure out of Idle again as soon as
                    // "Reset" had brought it there.
                    a.ResetTrigger("Go");
                    a.SetTrigger("Reset");
                    break;
                default: break;
            }
        }
        // One call advances all 30 animators by a sixtieth of a second, which is why the rate
        // below counts 30 updates per iteration.
        engine::Animator::UpdateAll(1.0f / 60.0f);
        ++frame;
    }
    state.counters["animator_updates"] = benchmark::Counter(30.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Clip events and state entries per frame, to show the figures do change states.
    double steps = 0, entries = 0;
    for (const auto& animator : figures) {
        // The counts are read after the timed loop, so summing them adds nothing to the measured
        // time.
        steps += animator->GetComponent<StepListener>()->steps;
        for (Follow* follow : animator->GetBehaviours<Follow>()) entries += follow->entered;
    }
    state.counters["events_per_frame"] = steps / static_cast<double>(frame);
    state.counters["entries_per_frame"] = entries / static_cast<double>(frame);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_AnimatorUpdates)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
