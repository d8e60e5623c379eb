#pragma once
// An animator controller: parameters, clips and layers of nested state machines, read from JSON.
//
//   { "name": "Animator_DEF",
//     "parameters": [ {"name": "Run", "type": "Trigger"|"Bool"|"Int"|"Float", "default": 0} ],
//     "clips": [ CLIP, ... ],                                  (AnimationClip.h)
//     "layers": [ { "name": "DEFENDER", "weight": 1, "ikPass": false, "machine": MACHINE } ] }
//   MACHINE = { "name": "BATTER",                   (sub-machines; a layer's root is named after the layer)
//               "default": "Idle",                  (a state or sub-machine of this machine)
//               "states": [STATE, ...], "machines": [MACHINE, ...],
//               "anyState": [TRANSITION, ...],      (the layer's root machine only)
//               "behaviours": [BEHAVIOUR, ...] }
//   STATE = { "name": "cancel_normal", "clip": "cancel_normal", "speed": 1, "loop": true,
//             "speedParameter": "", "behaviours": [BEHAVIOUR, ...], "transitions": [TRANSITION, ...] }
//   TRANSITION = { "to": "NORMAL.CANCEL.cancel_normal",   (below the layer's root by "."; the layer's name may lead)
//                  "conditions": [ {"parameter": "Run", "mode": "If", "threshold": 0} ],
//                  "exitTime": 0.9, "duration": 0.1, "fixedDuration": true, "offset": 0,
//                  "canTransitionToSelf": false }
//   BEHAVIOUR = { "type": "PitcherBehaviour", "fields": { ... } }
//
// Defaults: "default" the first state (else the first sub-machine); "speed" 1; "loop" the
// clip's; "weight" 1; "ikPass" false; "duration" 0; "fixedDuration" true; "offset" 0 (a
// normalised start time in the destination); no "exitTime" means none. "default" of a
// parameter is a number or true/false. "canTransitionToSelf" (an addition, any-state
// transitions only) lets an any-state transition fire while its destination already plays;
// without it such a transition waits. A state without a clip lasts one second.
//
// Condition modes: If / IfNot on Bool and Trigger parameters; Greater / Less on Int and Float;
// Equals / NotEqual on Int. A transition needs conditions or an exit time. A transition to a
// machine enters that machine's default, down to a state.
//
// Paths: a state's full path is "<layer>.<machine>.….<state>"; names may not contain ".".
// Behaviours on a machine take part in everything inside it: they get the state callbacks of
// every state below the machine and the machine callbacks of the machine and of every machine
// below it; each callback goes to the outermost machine's behaviours first, the state's own last.
//
// Types and modes are member names (never numbers); numbers must be finite as floats. Machines
// nest at most 32 deep from the layer's root, a behaviour's "fields" at most 32 deep.
//
// A malformed file, a missing clip, state, machine or parameter, a duplicate name or a wrong
// condition is refused as a whole with one error line; an unregistered behaviour type is a
// warning and the state works without it.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Enum.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

ENGINE_ENUM(AnimatorControllerParameterType, (Float, 0), (Int, 1), (Bool, 2), (Trigger, 3))
ENGINE_ENUM(AnimatorConditionMode, (If, 0), (IfNot, 1), (Greater, 2), (Less, 3), (Equals, 4), (NotEqual, 5))

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;
};

struct AnimatorCondition {
    int parameter = 0;  // index in Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destination = 0;  // a state index, the final default when the target is a machine
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;
    float duration = 0;
    bool fixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = false;
};

// Behaviour data of a state or machine, in controller order.
struct StateBehaviourEntry {
    std::string type;
    nlohmann::json fields;
};

struct AnimatorState {
    std::string name;
    std::string fullPath;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int layer = 0;
    int machine = 0;  // enclosing machine
    int clip = -1;    // index in the controller's clips, -1 without
    float speed = 1;
    int speedParameter = -1;  // a Float parameter multiplying the speed
    int loop = -1;            // -1: the clip's, else 0 or 1
    std::vector<AnimatorStateTransition> transitions;
    std::vector<int> behaviours;  // entries in BehaviourEntries()
    std::vector<int> machines;    // enclosing machines, the layer's root first
};

struct AnimatorStateMachine {
    std::string name;
    std::string path;
    int pathHash = 0;
    int layer = 0;
    int parent = -1;
    int defaultState = 0;  // the state entering the machine ends in
    std::vector<int> behaviours;
    std::vector<int> machines;  // the machine and those enclosing it, the layer's root first
};

struct AnimatorControllerLayer {
    std::string name;
    float weight = 1;
    bool ikPass = false;
    int rootMachine = 0;
    std::vector<AnimatorStateTransition> anyState;
    // The any-state transitions by the parameter their first "If" condition needs set (-1 for
    // those without one), each group in list order: a group whose parameter is not set cannot
    // hold, so an update looks only at the groups of the parameters set.
    struct AnyStateGroup {
        int parameter = -1;
        std::vector<int> transitions;
    };
    std::vector<AnyStateGroup> anyStateGroups;
    // Whether an any-state transition has an exit time.
    bool anyStateTimed = false;
};

// Which behaviour entries an animator of the controller calls per machine and per state, each
// list a run of one index array; the same for every animator, so it is worked out once, at the
// first binding, and again only when a behaviour type is registered since.
struct StateBehaviourLayout {
    struct Run {
        uint32_t begin = 0;
        uint32_t end = 0;
    };
    uint64_t registrations = 0;
    // Per entry, its registered type (null: not made).
    std::vector<const StateBehaviours::Kind*> kinds;
    std::vector<uint32_t> entries;
    std::vector<Run> machines;  // machines outside in, down to the machine
    std::vector<Run> states;    // machines outside in, then the state's
    // Per state, those of its list whose type has OnStateUpdate, OnStateIK, OnStateMove.
    std::vector<Run> updaters;
    std::vector<Run> iks;
    std::vector<Run> movers;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    explicit AnimatorController(std::string name) : RuntimeAnimatorController(std::move(name)) {}
    std::string TypeName() const override { return "AnimatorController"; }

    const AnimatorController* Definition() const override { return this; }
    Ref<AnimationClip> ClipFor(int clipIndex) const override;

    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }
    // -1 when absent.
    int FindParameter(std::string_view name) const;
    int ClipCount() const { return static_cast<int>(clips_.size()); }
    // -1 when absent.
    int FindClip(const std::string& name) const;
    const std::vector<AnimatorControllerLayer>& Layers() const { return layers_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorStateMachine>& Machines() const { return machines_; }
    const std::vector<StateBehaviourEntry>& BehaviourEntries() const { return behaviourEntries_; }
    // Shared with every animator bound to it; an animator keeps its own while bound.
    std::shared_ptr<const StateBehaviourLayout> BehaviourLayout() const;

    // Null and an error line naming `source` when the text is not a valid controller.
    static std::unique_ptr<AnimatorController> FromJson(const std::string& text, const std::string& source);
    static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& data, const std::string& source);

private:
    friend class AnimatorControllerReader;
    std::vector<AnimatorControllerParameter> parameters_;
    // Looked up by any text without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndex_;
    std::vector<std::unique_ptr<AnimationClip>> clips_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorStateMachine> machines_;
    std::vector<StateBehaviourEntry> behaviourEntries_;
    mutable std::shared_ptr<const StateBehaviourLayout> behaviourLayout_;
};

} // namespace engine
