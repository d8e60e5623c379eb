/*
 * Holds the process-wide registry that turns type names into state behaviours, along with the
 * empty default callbacks. Add stores a factory and override flags under a name, and Create runs
 * the factory, then stamps the name and flags onto the new instance. Pointers into the registry
 * are handed out freely, which works because entries are never erased and map nodes do not move.
 */
#include "engine/anim/StateBehaviour.h"

#include <map>

namespace engine {

namespace {

// Never destroyed: behaviours point at its names until the process ends.
std::map<std::string, StateBehaviours::Kind>& Registry() {
    static auto* registry = new std::map<std::string, StateBehaviours::Kind>;
    return *registry;
}

uint64_t registrations = 0;

} // namespace

// A behaviour constructed without going through Create has no name pointer and reports an empty
// name.
const std::string& StateBehaviour::TypeName() const {
    static const std::string none;
    return typeName_ ? *typeName_ : none;
}

void StateBehaviour::ReadFields(const nlohmann::json&) {}
void StateBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateMove(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateIK(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateMachineEnter(Animator&, int) {}
void StateBehaviour::OnStateMachineExit(Animator&, int) {}

void StateBehaviours::Add(const std::string& typeName, Factory factory, Overrides overrides) {
    // For a name already present this finds the existing entry, so pointers from Find stay valid
    // and see the new factory and flags.
    auto [at, added] = Registry().try_emplace(typeName);
    Kind& kind = at->second;
    kind.name = &at->first;
    kind.factory = std::move(factory);
    kind.implementsMove = overrides.move;
    kind.implementsUpdate = overrides.update;
    kind.implementsIK = overrides.ik;
    // Counts replacements as well as new names, so a caller comparing counts notices both.
    ++registrations;
}

bool StateBehaviours::IsRegistered(const std::string& typeName) { return Registry().count(typeName) > 0; }

const StateBehaviours::Kind* StateBehaviours::Find(const std::string& typeName) {
    auto it = Registry().find(typeName);
    return it == Registry().end() ? nullptr : &it->second;
}

std::unique_ptr<StateBehaviour> StateBehaviours::Create(const std::string& typeName) {
    const Kind* kind = Find(typeName);
    return kind ? Create(*kind) : nullptr;
}

std::unique_ptr<StateBehaviour> StateBehaviours::Create(const Kind& kind) {
    std::unique_ptr<StateBehaviour> behaviour = kind.factory();
    // Points at the registry's own key rather than a copy. Instances made earlier keep the flags
    // they were given when the type is registered again.
    behaviour->typeName_ = kind.name;
    behaviour->implementsMove_ = kind.implementsMove;
    behaviour->implementsUpdate_ = kind.implementsUpdate;
    behaviour->implementsIK_ = kind.implementsIK;
    return behaviour;
}

uint64_t StateBehaviours::Registrations() { return registrations; }

} // namespace engine
