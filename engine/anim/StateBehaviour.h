#pragma once
// Behaviours carried by animator states and machines. An animator makes one instance per state
// or machine that carries it when its controller is assigned, fills it with ReadFields from the
// controller's data and calls it while its states play. Every callback is a failure boundary.
// Types are made by name through StateBehaviours::Register<T>("TypeName").
#include "engine/anim/AnimatorStateInfo.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    // The "fields" object of the behaviour's entry in the controller.
    virtual void ReadFields(const nlohmann::json& fields);

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    // The root-motion step, with root motion applied (a behaviour that has it moves the figure
    // instead of the animator).
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    // The IK step of a layer with the IK pass.
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash);
    virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash);

    const std::string& TypeName() const { return typeName_; }
    // Whether the type overrides OnStateMove, OnStateUpdate, OnStateIK (the others leave them empty).
    bool ImplementsStateMove() const { return implementsMove_; }
    bool ImplementsStateUpdate() const { return implementsUpdate_; }
    bool ImplementsStateIK() const { return implementsIK_; }

private:
    friend class StateBehaviours;
    std::string typeName_;
    bool implementsMove_ = false;
    bool implementsUpdate_ = false;
    bool implementsIK_ = false;
};

class StateBehaviours {
public:
    // Registers (or replaces) the type made for behaviour entries of that type name.
    template <class T>
    static void Register(const std::string& typeName) {
        static_assert(std::is_base_of_v<StateBehaviour, T>, "a state behaviour derives from StateBehaviour");
        constexpr bool move = !std::is_same_v<decltype(&T::OnStateMove), decltype(&StateBehaviour::OnStateMove)>;
        constexpr bool update = !std::is_same_v<decltype(&T::OnStateUpdate), decltype(&StateBehaviour::OnStateUpdate)>;
        constexpr bool ik = !std::is_same_v<decltype(&T::OnStateIK), decltype(&StateBehaviour::OnStateIK)>;
        Add(typeName, [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); }, {move, update, ik});
    }
    static bool IsRegistered(const std::string& typeName);
    // Null for a type never registered.
    static std::unique_ptr<StateBehaviour> Create(const std::string& typeName);

private:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
    struct Overrides {
        bool move = false;
        bool update = false;
        bool ik = false;
    };
    static void Add(const std::string& typeName, Factory factory, Overrides overrides);
};

} // namespace engine
