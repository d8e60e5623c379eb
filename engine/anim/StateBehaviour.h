#pragma once
// Behaviours carried by animator states and machines. An animator makes one instance per state
// or machine that carries it when its controller is assigned, fills it with ReadFields from the
// controller's data and calls it while its states play. Every callback is a failure boundary.
// Types are made by name through StateBehaviours::Register<T>("TypeName").
#include "engine/anim/AnimatorStateInfo.h"

#include <nlohmann/json.hpp>

#include <cstdint>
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

    const std::string& TypeName() const;
    // Whether the type overrides OnStateMove, OnStateUpdate, OnStateIK (the others leave them empty).
    bool ImplementsStateMove() const { return implementsMove_; }
    bool ImplementsStateUpdate() const { return implementsUpdate_; }
    bool ImplementsStateIK() const { return implementsIK_; }

private:
    friend class StateBehaviours;
    const std::string* typeName_ = nullptr;  // the registered name; registrations are never dropped
    bool implementsMove_ = false;
    bool implementsUpdate_ = false;
    bool implementsIK_ = false;
};

class StateBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
    // A registered type. It stays where it is for the process; registering the name again
    // replaces its factory in place.
    struct Kind {
        const std::string* name = nullptr;
        Factory factory;
        bool implementsMove = false;
        bool implementsUpdate = false;
        bool implementsIK = false;
    };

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
    static const Kind* Find(const std::string& typeName);
    static std::unique_ptr<StateBehaviour> Create(const std::string& typeName);
    static std::unique_ptr<StateBehaviour> Create(const Kind& kind);
    // Moves on with every registration, so what was found by name can be found again.
    static uint64_t Registrations();

private:
    struct Overrides {
        bool move = false;
        bool update = false;
        bool ik = false;
    };
    static void Add(const std::string& typeName, Factory factory, Overrides overrides);
};

} // namespace engine
