// Animator controller files (the RuntimeAnimatorController resource converter).
// Checks: no controller comes with exactly one error line; in a controller every index points
// into its list (states, machines, clips, parameters, behaviours), each machine chain starts at
// its layer's root, machines nest at most 32 deep and every number is finite.
// About 700 to 1,200 inputs a second in the sanitizer Debug tree (35,000 in Release): the seeds
// are whole shipped controllers, parsed at -O0.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <vector>

namespace {

// An empty list has no valid index, so In(0, 0) is false, and -1 fails for every count; where -1
// is allowed, the caller tests for it first.
bool In(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// Used for the any-state transitions of layers and for those of states alike, since both index the
// same controller-wide lists of states and parameters.
void CheckTransition(const engine::AnimatorController& c, const engine::AnimatorStateTransition& t) {
    ORV3_FUZZ_CHECK(In(t.destination, c.States().size()), "a transition to no state");
    ORV3_FUZZ_CHECK(!t.conditions.empty() || t.hasExitTime, "a transition without conditions or exit time");
    ORV3_FUZZ_CHECK(std::isfinite(t.exitTime) && std::isfinite(t.duration) && std::isfinite(t.offset),
                    "a transition time that is not finite");
    for (const engine::AnimatorCondition& condition : t.conditions) {
        ORV3_FUZZ_CHECK(In(condition.parameter, c.Parameters().size()), "a condition on no parameter");
        ORV3_FUZZ_CHECK(std::isfinite(condition.threshold), "a threshold that is not finite");
    }
}

// Indexes Layers() with the layer as given, so callers must have checked it with In beforehand;
// both loops that call this do so in their first check.
void CheckChain(const engine::AnimatorController& c, const std::vector<int>& chain, int layer) {
    ORV3_FUZZ_CHECK(!chain.empty() && chain.size() <= 33, "a machine chain empty or nested too deep");
    // The root and 32 machines nested below it make 33. Emptiness has to fail here, because the
    // next line reads the first element.
    ORV3_FUZZ_CHECK(chain.front() == c.Layers()[static_cast<size_t>(layer)].rootMachine, "a chain not from its root");
    for (int m : chain) ORV3_FUZZ_CHECK(In(m, c.Machines().size()), "a chain through no machine");
}

} // namespace

ORV3_FUZZ_TARGET(AnimatorController) {
    if (size > 65536) return 0;
    orv3fuzz::EngineReady();
    // Cleared before the load, so that the count taken after it holds this input's lines alone.
    engine::Log::Clear();
    const std::string path = orv3fuzz::PutText("Controller", data, size);
    const engine::Ref<engine::RuntimeAnimatorController> loaded = engine::Resources::Load<engine::RuntimeAnimatorController>(path);
    const int errors = orv3fuzz::ErrorLines();
    if (!loaded) {
        ORV3_FUZZ_CHECK(errors == 1, "a refused controller without its one error line");
        return 0;
    }
    ORV3_FUZZ_CHECK(errors == 0, "a controller read with an error line");
    const engine::AnimatorController* c = loaded->Definition();
    // A failed check does not return, so everything below may dereference c.
    ORV3_FUZZ_CHECK(c != nullptr, "a controller without its definition");
    for (const engine::AnimatorControllerParameter& p : c->Parameters())
        ORV3_FUZZ_CHECK(std::isfinite(p.defaultFloat), "a parameter default that is not finite");
    for (const engine::AnimatorControllerLayer& layer : c->Layers()) {
        ORV3_FUZZ_CHECK(In(layer.rootMachine, c->Machines().size()), "a layer without its root machine");
        ORV3_FUZZ_CHECK(std::isfinite(layer.weight), "a layer weight that is not finite");
        for (const engine::AnimatorStateTransition& t : layer.anyState) CheckTransition(*c, t);
        // A group's parameter may be -1, which passes without a lookup. Its transitions are
        // positions in this layer's own anyState list, not in that of a state: with 3 any-state
        // transitions only 0, 1 and 2 pass.
        for (const auto& group : layer.anyStateGroups) {
            ORV3_FUZZ_CHECK(group.parameter == -1 || In(group.parameter, c->Parameters().size()), "a group on no parameter");
            for (int t : group.transitions) ORV3_FUZZ_CHECK(In(t, layer.anyState.size()), "a group naming no transition");
        }
    }
    for (const engine::AnimatorStateMachine& m : c->Machines()) {
        ORV3_FUZZ_CHECK(In(m.layer, c->Layers().size()), "a machine of no layer");
        // A parent of -1 is accepted as none. Only the range is tested here; the nesting depth is
        // held by CheckChain through the machine's chain, not by walking up the parents.
        ORV3_FUZZ_CHECK(m.parent == -1 || In(m.parent, c->Machines().size()), "a machine under no machine");
        ORV3_FUZZ_CHECK(In(m.defaultState, c->States().size()), "a machine defaulting to no state");
        for (int b : m.behaviours) ORV3_FUZZ_CHECK(In(b, c->BehaviourEntries().size()), "a machine's behaviour missing");
        CheckChain(*c, m.machines, m.layer);
    }
    for (const engine::AnimatorState& s : c->States()) {
        ORV3_FUZZ_CHECK(In(s.layer, c->Layers().size()), "a state of no layer");
        ORV3_FUZZ_CHECK(In(s.machine, c->Machines().size()), "a state in no machine");
        // A state may have no clip, written as -1. Any other index must lie below the clip count
        // before the next check asks ClipFor for it, which then has to give a clip.
        ORV3_FUZZ_CHECK(s.clip == -1 || In(s.clip, static_cast<size_t>(c->ClipCount())), "a state playing no clip");
        ORV3_FUZZ_CHECK(s.clip == -1 || c->ClipFor(s.clip), "a state's clip not there");
        ORV3_FUZZ_CHECK(s.speedParameter == -1 || In(s.speedParameter, c->Parameters().size()),
                        "a speed on no parameter");
        ORV3_FUZZ_CHECK(std::isfinite(s.speed), "a state speed that is not finite");
        ORV3_FUZZ_CHECK(s.loop >= -1 && s.loop <= 1, "a loop flag other than -1, 0, 1");
        for (int b : s.behaviours) ORV3_FUZZ_CHECK(In(b, c->BehaviourEntries().size()), "a state's behaviour missing");
        for (const engine::AnimatorStateTransition& t : s.transitions) CheckTransition(*c, t);
        // Holds the chain to the root of the layer the state itself names: a state of layer 1
        // whose chain begins at the root of layer 0 fails here when the two roots differ.
        CheckChain(*c, s.machines, s.layer);
    }
    return 0;
}
