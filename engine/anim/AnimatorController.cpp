/*
 * Builds an AnimatorController from JSON and answers lookups on it. FromJson makes an empty
 * controller and hands it to AnimatorControllerReader, which fills its vectors directly.
 * Parameters and clips are read first because states refer to them by index; transitions are
 * resolved last, against the finished tree of machines. The first problem throws ReadError, which
 * FromJson turns into one error line and a null result. Animators later ask BehaviourLayout for
 * the behaviour lists per state and machine, which it derives from the finished controller and
 * caches.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace engine {

using Json = nlohmann::json;

namespace {

// A refusal while reading; caught by the reader's entry point.
struct ReadError {
    // What is wrong, without the source name; FromJson puts that in front when it logs the line.
    std::string message;
};

// Being noreturn, this lets callers use a value straight after a failed check and end a function
// without a return on the refusing path.
[[noreturn]] void Refuse(std::string message) { throw ReadError{std::move(message)}; }

// Reading walks a machine level per call and copies behaviour fields, which also recurses.
constexpr int MaxMachineDepth = 32;
// Checked before the fields are copied, since the copy itself would already recurse through them.
constexpr int MaxFieldsDepth = 32;

// Reads the mandatory name of a parameter, layer, state or sub-machine. Data that is not an object
// is refused here too, because find() then gives end().
std::string ReadName(const Json& data, const std::string& what) {
    auto name = data.find("name");
    if (name == data.end() || !name->is_string() || name->get<std::string>().empty()) Refuse(what + " has no \"name\"");
    std::string text = name->get<std::string>();
    // Paths join names with '.' and ResolveTarget splits them there again, so a dot inside a name
    // would make a path ambiguous.
    if (text.find('.') != std::string::npos) Refuse(Format("{0} name '{1}' contains '.'", what, text));
    return text;
}

// The fallback stands in for a missing key alone; a key that is present with a bad value is
// refused and does not fall back.
float ReadFloat(const Json& data, const char* key, float fallback, const std::string& owner) {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    auto value = JsonFloat(*it);
    if (!value) Refuse(Format("{0}: \"{1}\" is not a finite number", owner, key));
    return *value;
}

bool ReadBool(const Json& data, const char* key, bool fallback, const std::string& owner) {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    if (!it->is_boolean()) Refuse(Format("{0}: \"{1}\" is not true or false", owner, key));
    return it->get<bool>();
}

// Gives a reference into `data`, or to one shared empty array when the key is missing, so callers
// can loop without a check. ReadLayer and ReadMachine keep references to what these loops yield,
// which requires the JSON to stay alive and unchanged during the read.
const Json& ReadList(const Json& data, const char* key, const std::string& owner) {
    static const Json empty = Json::array();
    auto it = data.find(key);
    if (it == data.end()) return empty;
    if (!it->is_array()) Refuse(Format("{0}: \"{1}\" is not a list", owner, key));
    return *it;
}

} // namespace

// Fills one controller and is used for a single read: children_, defaults_ and pending_ hold
// indices and pointers that fit that controller and that JSON. All links between parts are vector
// indices, not pointers, because the vectors grow while they are being filled.
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(AnimatorController& controller) : c_(controller) {}

    // The order matters. ReadState looks up clips and speed parameters by name, so both lists must
    // be complete before the layers; conditions need the parameters as well. On a refusal the
    // controller is left half filled and the caller has to drop it.
    void Read(const Json& data) {
        if (!data.is_object()) Refuse("not a JSON object");
        for (const Json& p : ReadList(data, "parameters", "controller")) ReadParameter(p);
        for (const Json& clip : ReadList(data, "clips", "controller")) ReadClip(clip);
        const Json& layers = ReadList(data, "layers", "controller");
        if (layers.empty()) Refuse("no \"layers\"");
        for (const Json& layer : layers) ReadLayer(layer);
        for (Pending& pending : pending_) ResolveTransitions(pending);
    }

    // Meant for after a successful Read. The set's insert reports whether the type is new, so a
    // type used by ten states gives one warning and not ten.
    void WarnUnregistered(const std::string& source) const {
        std::set<std::string> warned;
        for (const StateBehaviourEntry& entry : c_.behaviourEntries_)
            if (!StateBehaviours::IsRegistered(entry.type) && warned.insert(entry.type).second)
                Log::Warning(Format("animator controller '{0}': behaviour type '{1}' is not registered", source, entry.type));
    }

private:
    // A named member of a machine: `index` counts in the controller's states when isState is set,
    // otherwise in its machines.
    struct Child {
        bool isState;
        int index;
    };
    // Transitions are resolved once every machine of every layer is known.
    struct Pending {
        int layer;
        int state;  // -1: the layer's any-state transitions
        // Points into the JSON given to Read, so that document must outlive the resolving.
        const Json* transitions;
    };

    AnimatorController& c_;
    // Runs parallel to the controller's machines: ReadMachine adds one map per machine pushed.
    // States and sub-machines share the map, which is why a state and a sub-machine of one parent
    // cannot have the same name.
    std::vector<std::map<std::string, Child>> children_;  // per machine
    std::vector<Pending> pending_;

    // The default is stored as float, bool and int together, whatever the type. For example, true
    // gives 1.0, true and 1; 0.4 gives 0.4, true and 0.
    void ReadParameter(const Json& data) {
        if (!data.is_object()) Refuse("a parameter is not an object");
        AnimatorControllerParameter p;
        p.name = ReadName(data, "a parameter");
        std::string owner = Format("parameter '{0}'", p.name);
        // contains() comes first because operator[] on a const JSON object must not be given a
        // missing key.
        auto type = data.contains("type") && data["type"].is_string()
                        ? EnumFromName<AnimatorControllerParameterType>(data["type"].get<std::string>())
                        : std::nullopt;
        if (!type) Refuse(owner + " has no known \"type\"");
        p.type = *type;
        if (auto d = data.find("default"); d != data.end()) {
            if (d->is_boolean()) {
                p.defaultBool = d->get<bool>();
                p.defaultFloat = p.defaultBool ? 1.0f : 0.0f;
            } else if (auto number = JsonFloat(*d)) {
                p.defaultFloat = *number;
                p.defaultBool = p.defaultFloat != 0;
            } else {
                Refuse(owner + ": \"default\" is not a number or true/false");
            }
            // lround rounds to the nearest whole number with halves away from zero, so 2.5 becomes
            // 3 and -2.5 becomes -3.
            p.defaultInt = static_cast<int>(std::lround(p.defaultFloat));
        }
        // A trigger starts unset even if the file gives it a default of true.
        if (p.type == AnimatorControllerParameterType::Trigger) p.defaultBool = false;
        p.nameHash = Animator::StringToHash(p.name);
        // The index is the size before the push below, so the emplace and the push_back must stay
        // paired. emplace leaves an existing entry alone and reports false, which reveals the
        // duplicate.
        if (!c_.parameterIndex_.emplace(p.name, static_cast<int>(c_.parameters_.size())).second)
            Refuse(Format("two parameters named '{0}'", p.name));
        c_.parameters_.push_back(std::move(p));
    }

    void ReadClip(const Json& data) {
        std::string error;
        auto clip = AnimationClip::Read(data, "", error);
        if (!clip) Refuse(error);
        if (c_.FindClip(clip->Name()) >= 0) Refuse(Format("two clips named '{0}'", clip->Name()));
        c_.clips_.push_back(std::move(clip));
    }

    // Reads one layer with its whole machine tree. The layer is pushed before its tree is read,
    // and its root index is filled in once ReadMachine returns.
    void ReadLayer(const Json& data) {
        if (!data.is_object()) Refuse("a layer is not an object");
        AnimatorControllerLayer layer;
        layer.name = ReadName(data, "a layer");
        for (const AnimatorControllerLayer& other : c_.layers_)
            if (other.name == layer.name) Refuse(Format("two layers named '{0}'", layer.name));
        std::string owner = Format("layer '{0}'", layer.name);
        layer.weight = ReadFloat(data, "weight", 1, owner);
        layer.ikPass = ReadBool(data, "ikPass", false, owner);
        auto machine = data.find("machine");
        if (machine == data.end() || !machine->is_object()) Refuse(owner + " has no \"machine\"");
        const int index = static_cast<int>(c_.layers_.size());
        c_.layers_.push_back(layer);
        // The root machine takes the layer's name, whatever \"name\" its JSON has, so every path
        // in the layer starts with the layer's name. Depth counts from 1, the root itself.
        c_.layers_[index].rootMachine = ReadMachine(*machine, index, -1, layer.name, 1);
        // Has to follow ReadMachine, as the defaults of the whole tree must be known before they
        // can be followed down to states.
        ResolveDefaults(c_.layers_[index].rootMachine);
        if (auto any = machine->find("anyState"); any != machine->end()) {
            if (!any->is_array()) Refuse(owner + ": \"anyState\" is not a list");
            pending_.push_back({index, -1, &*any});
        }
    }

    // Appends the entries to the controller's one shared list and gives back their indices, in
    // file order, for the owner to keep. A missing \"fields\" becomes an empty object, not a JSON
    // null.
    std::vector<int> ReadBehaviours(const Json& data, const std::string& owner) {
        std::vector<int> entries;
        for (const Json& b : ReadList(data, "behaviours", owner)) {
            if (!b.is_object() || !b.contains("type") || !b["type"].is_string() || b["type"].get<std::string>().empty())
                Refuse(owner + ": a behaviour has no \"type\"");
            StateBehaviourEntry entry;
            entry.type = b["type"].get<std::string>();
            entry.fields = Json::object();
            if (auto fields = b.find("fields"); fields != b.end()) {
                if (!fields->is_object()) Refuse(Format("{0}: \"fields\" of behaviour '{1}' is not an object", owner, entry.type));
                if (JsonNestsDeeperThan(*fields, MaxFieldsDepth))
                    Refuse(Format("{0}: \"fields\" of behaviour '{1}' nest deeper than {2} levels", owner, entry.type, MaxFieldsDepth));
                entry.fields = *fields;
            }
            entries.push_back(static_cast<int>(c_.behaviourEntries_.size()));
            c_.behaviourEntries_.push_back(std::move(entry));
        }
        return entries;
    }

    // Reads a machine and everything below it, `depth` machines from the layer's root down; gives
    // its index. Nothing of a level is held on the stack while the levels below it are read.
    int ReadMachine(const Json& data, int layer, int parent, const std::string& name, int depth) {
        // The index this machine will have once pushed. The parent relies on the same rule: it
        // records the sub-machine's index from the size just before the call.
        const int index = static_cast<int>(c_.machines_.size());
        {
            AnimatorStateMachine machine;
            machine.name = name;
            machine.path = parent < 0 ? name : c_.machines_[static_cast<size_t>(parent)].path + "." + name;
            // Tested before any child is read, which bounds the recursion: a machine at depth 32
            // is accepted, one at 33 is refused.
            if (depth > MaxMachineDepth) Refuse(Format("machine '{0}' nests deeper than {1} levels", machine.path, MaxMachineDepth));
            machine.pathHash = Animator::StringToHash(machine.path);
            machine.layer = layer;
            machine.parent = parent;
            // Copies the parent's chain and adds itself, outermost first: machine 3 directly
            // inside root 0 gets [0, 3]. BehaviourLayout depends on this order.
            if (parent >= 0) machine.machines = c_.machines_[static_cast<size_t>(parent)].machines;
            machine.machines.push_back(index);
            c_.machines_.push_back(std::move(machine));
        }
        children_.emplace_back();
        const std::string owner = Format("machine '{0}'", c_.machines_[static_cast<size_t>(index)].path);
        if (parent >= 0 && data.contains("anyState")) Log::Warning(Format("{0}: \"anyState\" outside a layer's root machine is ignored", owner));
        c_.machines_[static_cast<size_t>(index)].behaviours = ReadBehaviours(data, owner);
        for (const Json& state : ReadList(data, "states", owner)) ReadState(state, index);
        for (const Json& sub : ReadList(data, "machines", owner)) {
            if (!sub.is_object()) Refuse(owner + ": a machine is not an object");
            std::string subName = ReadName(sub, "a machine");
            // children_ is indexed afresh on each use, not held by reference, because the
            // recursive call appends to it and may move its elements.
            if (children_[static_cast<size_t>(index)].count(subName)) Refuse(Format("{0}: two children named '{1}'", owner, subName));
            children_[static_cast<size_t>(index)].emplace(subName, Child{false, static_cast<int>(c_.machines_.size())});
            ReadMachine(sub, layer, index, subName, depth + 1);
        }
        // A machine needs at least one state or sub-machine. As this holds at every level,
        // following defaults downwards ends in a state.
        if (children_[static_cast<size_t>(index)].empty()) Refuse(owner + " has no states");
        // Sub-machines have already grown this list on their way out. The controller's machine
        // count never falls during a read, so the resize cannot cut off their entries.
        defaults_.resize(c_.machines_.size());
        defaults_[static_cast<size_t>(index)] = DefaultChild(data, index, owner);
        return index;
    }

    // The direct child each machine enters, by machine index; it may be another machine, which
    // EnteredState follows further.
    std::vector<Child> defaults_;

    // Finds the direct child a machine enters. A given \"default\" is looked up among the
    // machine's own children, so it cannot name something deeper by a path. It runs after the
    // children are read, as both the name lookup and the scan need them.
    Child DefaultChild(const Json& data, int machine, const std::string& owner) {
        auto& children = children_[static_cast<size_t>(machine)];
        auto name = data.find("default");
        if (name == data.end()) {
            // The first state, else the first machine, in file order.
            for (size_t s = 0; s < c_.states_.size(); ++s)
                if (c_.states_[s].machine == machine) return Child{true, static_cast<int>(s)};
            // Sub-machines are pushed after their parent, so the search can start one past it.
            // Testing `parent` skips machines nested further down.
            for (size_t m = static_cast<size_t>(machine) + 1; m < c_.machines_.size(); ++m)
                if (c_.machines_[m].parent == machine) return Child{false, static_cast<int>(m)};
            Refuse(owner + " has no states");
        }
        if (!name->is_string()) Refuse(owner + ": \"default\" is not a text");
        auto child = children.find(name->get<std::string>());
        if (child == children.end()) Refuse(Format("{0}: no default '{1}'", owner, name->get<std::string>()));
        return child->second;
    }

    // Covers the machines from this root to the end of the list. Called right after a layer's tree
    // is read, that range is exactly the layer's machines.
    void ResolveDefaults(int machine) {
        for (size_t m = static_cast<size_t>(machine); m < c_.machines_.size(); ++m) c_.machines_[m].defaultState = EnteredState(defaults_[m]);
    }

    // Follows defaults until a state is reached. A sub-machine's index is higher than its
    // parent's, so the walk moves forward and cannot loop. If machine 0 defaults to machine 2 and
    // that to state 5, the result is 5.
    int EnteredState(Child child) const {
        while (!child.isState) child = defaults_[static_cast<size_t>(child.index)];
        return child.index;
    }

    // Reads all of a state but its transitions, which are queued because their targets may not be
    // read yet. No machine is added in here, so the references to the parent and its children stay
    // valid throughout.
    void ReadState(const Json& data, int machine) {
        if (!data.is_object()) Refuse(Format("machine '{0}': a state is not an object", c_.machines_[static_cast<size_t>(machine)].path));
        AnimatorState state;
        state.name = ReadName(data, "a state");
        const AnimatorStateMachine& parent = c_.machines_[static_cast<size_t>(machine)];
        state.fullPath = parent.path + "." + state.name;
        const std::string owner = Format("state '{0}'", state.fullPath);
        auto& children = children_[static_cast<size_t>(machine)];
        if (children.count(state.name)) Refuse(Format("machine '{0}': two children named '{1}'", parent.path, state.name));
        state.shortNameHash = Animator::StringToHash(state.name);
        state.fullPathHash = Animator::StringToHash(state.fullPath);
        state.layer = parent.layer;
        state.machine = machine;
        state.machines = parent.machines;
        if (auto clip = data.find("clip"); clip != data.end()) {
            if (!clip->is_string()) Refuse(owner + ": \"clip\" is not a text");
            // An empty clip name counts as no clip and leaves the index at -1; a name that is
            // given but unknown is refused.
            if (!clip->get<std::string>().empty()) {
                state.clip = c_.FindClip(clip->get<std::string>());
                if (state.clip < 0) Refuse(Format("{0}: no clip '{1}'", owner, clip->get<std::string>()));
            }
        }
        state.speed = ReadFloat(data, "speed", 1, owner);
        // Presence is tested separately because ReadBool's fallback could not tell a missing key
        // from false, and a missing one must stay -1.
        if (data.contains("loop")) state.loop = ReadBool(data, "loop", false, owner) ? 1 : 0;
        if (auto param = data.find("speedParameter"); param != data.end()) {
            if (!param->is_string()) Refuse(owner + ": \"speedParameter\" is not a text");
            if (!param->get<std::string>().empty()) {
                state.speedParameter = c_.FindParameter(param->get<std::string>());
                // Existence and type are checked together, so an Int parameter is refused with the
                // same message as an unknown one.
                if (state.speedParameter < 0 ||
                    c_.parameters_[static_cast<size_t>(state.speedParameter)].type != AnimatorControllerParameterType::Float)
                    Refuse(Format("{0}: \"speedParameter\" '{1}' is not a Float parameter", owner, param->get<std::string>()));
            }
        }
        state.behaviours = ReadBehaviours(data, owner);
        // The index the state gets from the push at the end. The child entry and the queued
        // transitions both use it, so no other state may be pushed in between.
        const int index = static_cast<int>(c_.states_.size());
        children.emplace(state.name, Child{true, index});
        if (auto transitions = data.find("transitions"); transitions != data.end()) {
            if (!transitions->is_array()) Refuse(owner + ": \"transitions\" is not a list");
            pending_.push_back({state.layer, index, &*transitions});
        }
        c_.states_.push_back(std::move(state));
    }

    // A path below the layer's root (or starting with the layer's name) to a state index.
    int ResolveTarget(int layer, const std::string& path, const std::string& owner) const {
        const AnimatorControllerLayer& l = c_.layers_[static_cast<size_t>(layer)];
        // Walks the path one name at a time from the layer's root. For \"A.B\" it finds A among
        // the root's children, then B among A's, and gives the state that entering B ends in. An
        // empty part, as in \"A.\" or an empty path, matches nothing because names are never
        // empty.
        auto walk = [&](const std::string& below) -> int {
            Child at{false, l.rootMachine};
            size_t start = 0;
            while (start <= below.size()) {
                size_t dot = below.find('.', start);
                std::string part = below.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
                // More of the path remains but a state has no children, so the path is wrong.
                if (at.isState) return -1;
                const auto& children = children_[static_cast<size_t>(at.index)];
                auto child = children.find(part);
                if (child == children.end()) return -1;
                at = child->second;
                if (dot == std::string::npos) return EnteredState(at);
                start = dot + 1;
            }
            return -1;
        };
        int found = walk(path);
        // The path as written is tried first, so a root child that shares the layer's name takes
        // precedence. In layer \"L\", \"L.Idle\" is first sought as Idle inside a child L, and if
        // that fails as Idle below the root.
        if (found < 0 && path.rfind(l.name + ".", 0) == 0) found = walk(path.substr(l.name.size() + 1));
        if (found < 0) Refuse(Format("{0}: no state or machine '{1}' in layer '{2}'", owner, path, l.name));
        return found;
    }

    // Turns one queued list into transitions, in file order, and moves them to their state or, for
    // -1, to the layer's any-state list, which is then grouped.
    void ResolveTransitions(const Pending& pending) {
        const std::string owner = pending.state < 0 ? Format("any state of layer '{0}'", c_.layers_[static_cast<size_t>(pending.layer)].name)
                                                    : Format("state '{0}'", c_.states_[static_cast<size_t>(pending.state)].fullPath);
        std::vector<AnimatorStateTransition> transitions;
        for (const Json& data : *pending.transitions) transitions.push_back(ReadTransition(data, pending.layer, owner));
        if (pending.state < 0) {
            AnimatorControllerLayer& layer = c_.layers_[static_cast<size_t>(pending.layer)];
            layer.anyState = std::move(transitions);
            GroupAnyState(layer);
        } else
            c_.states_[static_cast<size_t>(pending.state)].transitions = std::move(transitions);
    }

    // Sorts the any-state transitions into groups by their first If parameter, groups in order of
    // first appearance. If transitions 0 and 2 start with If on parameter 4 and transition 1 has
    // just a Greater, the groups are 4: [0, 2] and -1: [1]. The groups hold indices into anyState,
    // so they must be rebuilt if that list changes.
    static void GroupAnyState(AnimatorControllerLayer& layer) {
        layer.anyStateGroups.clear();
        layer.anyStateTimed = std::any_of(layer.anyState.begin(), layer.anyState.end(),
                                          [](const AnimatorStateTransition& t) { return t.hasExitTime; });
        for (size_t i = 0; i < layer.anyState.size(); ++i) {
            int parameter = -1;
            for (const AnimatorCondition& c : layer.anyState[i].conditions)
                if (c.mode == AnimatorConditionMode::If) {
                    parameter = c.parameter;
                    break;
                }
            auto group = std::find_if(layer.anyStateGroups.begin(), layer.anyStateGroups.end(),
                                      [parameter](const auto& g) { return g.parameter == parameter; });
            if (group == layer.anyStateGroups.end())
                group = layer.anyStateGroups.insert(layer.anyStateGroups.end(), {parameter, {}});
            group->transitions.push_back(static_cast<int>(i));
        }
    }

    // Reads one transition and resolves its target within the given layer, so a transition cannot
    // lead into another layer.
    AnimatorStateTransition ReadTransition(const Json& data, int layer, const std::string& owner) {
        if (!data.is_object() || !data.contains("to") || !data["to"].is_string())
            Refuse(owner + ": a transition has no \"to\"");
        const std::string to = data["to"].get<std::string>();
        const std::string what = Format("{0}: transition to '{1}'", owner, to);
        AnimatorStateTransition t;
        t.destination = ResolveTarget(layer, to, owner);
        for (const Json& condition : ReadList(data, "conditions", what)) t.conditions.push_back(ReadCondition(condition, what));
        // Presence of the key is what counts: an exit time of 0 is still an exit time and
        // satisfies the check below without any condition.
        if (data.contains("exitTime")) {
            t.hasExitTime = true;
            t.exitTime = ReadFloat(data, "exitTime", 0, what);
            if (t.exitTime < 0) Refuse(what + ": \"exitTime\" is below 0");
        }
        // With neither, nothing would say when the transition is to fire.
        if (t.conditions.empty() && !t.hasExitTime) Refuse(what + " has neither conditions nor an exit time");
        t.duration = ReadFloat(data, "duration", 0, what);
        if (t.duration < 0) Refuse(what + ": \"duration\" is below 0");
        t.fixedDuration = ReadBool(data, "fixedDuration", true, what);
        t.offset = ReadFloat(data, "offset", 0, what);
        t.canTransitionToSelf = ReadBool(data, "canTransitionToSelf", false, what);
        return t;
    }

    // Resolves the parameter by name and checks that the mode suits its type, so a condition that
    // is returned has a valid parameter index and a fitting mode. The threshold is read for If and
    // IfNot too, so a bad number there is refused as well.
    AnimatorCondition ReadCondition(const Json& data, const std::string& owner) {
        if (!data.is_object() || !data.contains("parameter") || !data["parameter"].is_string())
            Refuse(owner + ": a condition has no \"parameter\"");
        const std::string name = data["parameter"].get<std::string>();
        AnimatorCondition condition;
        condition.parameter = c_.FindParameter(name);
        if (condition.parameter < 0) Refuse(Format("{0}: no parameter '{1}'", owner, name));
        auto mode = data.contains("mode") && data["mode"].is_string() ? EnumFromName<AnimatorConditionMode>(data["mode"].get<std::string>())
                                                                      : std::nullopt;
        if (!mode) Refuse(Format("{0}: condition on '{1}' has no known \"mode\"", owner, name));
        condition.mode = *mode;
        condition.threshold = ReadFloat(data, "threshold", 0, owner);
        using Type = AnimatorControllerParameterType;
        using Mode = AnimatorConditionMode;
        const Type type = c_.parameters_[static_cast<size_t>(condition.parameter)].type;
        // If and IfNot take Bool or Trigger, Greater and Less take Int or Float, and what is left,
        // Equals and NotEqual, takes Int alone.
        const bool fits = (condition.mode == Mode::If || condition.mode == Mode::IfNot)
                              ? (type == Type::Bool || type == Type::Trigger)
                          : (condition.mode == Mode::Greater || condition.mode == Mode::Less)
                              ? (type == Type::Int || type == Type::Float)
                              : type == Type::Int;
        if (!fits) Refuse(Format("{0}: mode {1} does not apply to {2} parameter '{3}'", owner, condition.mode, type, name));
        return condition;
    }
};

// Gives the cached layout while the registration count is unchanged, else builds a new one. The
// old object is replaced, not altered, so an animator still holding it keeps consistent runs. With
// one machine owning entry 0 (update only) and one state owning entry 1 (none of the three),
// `entries` becomes 0, 0, 1, 0: machine run 0-1, state run 1-3, updaters 3-4, and empty runs 4-4
// for iks and movers.
std::shared_ptr<const StateBehaviourLayout> AnimatorController::BehaviourLayout() const {
    const uint64_t registrations = StateBehaviours::Registrations();
    if (behaviourLayout_ && behaviourLayout_->registrations == registrations) return behaviourLayout_;
    auto layout = std::make_shared<StateBehaviourLayout>();
    layout->registrations = registrations;
    // One element per entry, null ones included, so that an entry's index also finds its kind.
    for (const StateBehaviourEntry& entry : behaviourEntries_) layout->kinds.push_back(StateBehaviours::Find(entry.type));
    using Run = StateBehaviourLayout::Run;
    std::vector<uint32_t>& out = layout->entries;
    // Appends those of the owner's entries that have a registered type and pass the filter,
    // keeping their order.
    auto add = [&](const std::vector<int>& owned, auto&& keep) {
        for (int entry : owned)
            if (const StateBehaviours::Kind* kind = layout->kinds[static_cast<size_t>(entry)]; kind && keep(*kind))
                out.push_back(static_cast<uint32_t>(entry));
    };
    auto all = [](const StateBehaviours::Kind&) { return true; };
    // Records the stretch of `out` that `fill` appends; `end` is one past the last, so equal ends
    // mean an empty run. Runs must be built one after the other, since anything else appended
    // meanwhile would fall inside.
    auto run = [&](auto&& fill) {
        Run r{static_cast<uint32_t>(out.size()), 0};
        fill();
        r.end = static_cast<uint32_t>(out.size());
        return r;
    };
    for (const AnimatorStateMachine& machine : machines_)
        layout->machines.push_back(run([&] {
            for (int m : machine.machines) add(machines_[static_cast<size_t>(m)].behaviours, all);
        }));
    // The same walk is made four times with different filters, so each filtered run keeps the
    // order of the full one.
    for (const AnimatorState& state : states_) {
        auto list = [&](auto&& keep) {
            return run([&] {
                for (int m : machines_[static_cast<size_t>(state.machine)].machines)
                    add(machines_[static_cast<size_t>(m)].behaviours, keep);
                add(state.behaviours, keep);
            });
        };
        layout->states.push_back(list(all));
        layout->updaters.push_back(list([](const StateBehaviours::Kind& k) { return k.implementsUpdate; }));
        layout->iks.push_back(list([](const StateBehaviours::Kind& k) { return k.implementsIK; }));
        layout->movers.push_back(list([](const StateBehaviours::Kind& k) { return k.implementsMove; }));
    }
    behaviourLayout_ = std::move(layout);
    return behaviourLayout_;
}

// An index outside the list gives an empty Ref, which covers the -1 of a state without a clip.
Ref<AnimationClip> AnimatorController::ClipFor(int clipIndex) const {
    if (clipIndex < 0 || clipIndex >= ClipCount()) return {};
    return Ref<AnimationClip>(clips_[static_cast<size_t>(clipIndex)].get());
}

int AnimatorController::FindParameter(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

// Compares names one by one. ReadClip refuses duplicates, so at most one clip can match.
int AnimatorController::FindClip(const std::string& name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i]->Name() == name) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text, const std::string& source) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    Json data = Json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        Log::Error(Format("animator controller '{0}': not valid JSON", source));
        return nullptr;
    }
    return FromJson(data, source);
}

// Builds the controller from parsed JSON, which has to stay alive just for this call. A refusal
// destroys the half-filled controller, so a caller gets a complete one or null.
std::unique_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& data, const std::string& source) {
    // The part after the last '/', extension included: \"a/b.json\" gives \"b.json\". Without a
    // slash npos + 1 wraps to 0 and the whole source is taken. A \"name\" text in the data
    // replaces it.
    std::string name = source.substr(source.find_last_of('/') + 1);
    if (data.is_object() && data.contains("name") && data["name"].is_string()) name = data["name"].get<std::string>();
    auto controller = std::make_unique<AnimatorController>(name);
    AnimatorControllerReader reader(*controller);
    try {
        reader.Read(data);
    } catch (const ReadError& error) {
        Log::Error(Format("animator controller '{0}': {1}", source, error.message));
        return nullptr;
    }
    // Left until the read has succeeded, so a refused file gives its error line without these
    // warnings.
    reader.WarnUnregistered(source);
    return controller;
}

} // namespace engine
