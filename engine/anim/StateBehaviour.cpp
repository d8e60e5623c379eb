#include "engine/anim/StateBehaviour.h"

#include <map>

namespace engine {

namespace {

struct Registration {
    std::function<std::unique_ptr<StateBehaviour>()> factory;
    bool implementsMove = false;
    bool implementsUpdate = false;
    bool implementsIK = false;
};

std::map<std::string, Registration>& Registry() {
    static std::map<std::string, Registration> registry;
    return registry;
}

} // namespace

void StateBehaviour::ReadFields(const nlohmann::json&) {}
void StateBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateMove(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateIK(Animator&, const AnimatorStateInfo&, int) {}
void StateBehaviour::OnStateMachineEnter(Animator&, int) {}
void StateBehaviour::OnStateMachineExit(Animator&, int) {}

void StateBehaviours::Add(const std::string& typeName, Factory factory, Overrides overrides) {
    Registry()[typeName] = Registration{std::move(factory), overrides.move, overrides.update, overrides.ik};
}

bool StateBehaviours::IsRegistered(const std::string& typeName) { return Registry().count(typeName) > 0; }

std::unique_ptr<StateBehaviour> StateBehaviours::Create(const std::string& typeName) {
    auto it = Registry().find(typeName);
    if (it == Registry().end()) return nullptr;
    std::unique_ptr<StateBehaviour> behaviour = it->second.factory();
    behaviour->typeName_ = typeName;
    behaviour->implementsMove_ = it->second.implementsMove;
    behaviour->implementsUpdate_ = it->second.implementsUpdate;
    behaviour->implementsIK_ = it->second.implementsIK;
    return behaviour;
}

} // namespace engine
