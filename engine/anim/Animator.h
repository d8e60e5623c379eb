#pragma once
// Plays a controller's layers of state machines on its object. Updated in the animation phase
// of each frame while active and enabled, with the scaled delta times `speed`; per layer:
//   1. a pending Play or cross-fade, else the transitions (any-state first, then the current
//      state's in order; the first that holds fires; a transition under way is not interrupted);
//   2. times advance (the clip events passed fire, the transition progresses), then the shown
//      state's clip curves pose the object (past the middle of a transition, the next state's);
//   3. OnStateUpdate for the current state, and the next one during a transition;
//   4. the root-motion step (root motion comes from the first layer);
//   5. the IK step, when the layer has the IK pass.
// A change from S to D calls OnStateMachineEnter for every machine entered (outermost first)
// and OnStateEnter(D) at its start, and OnStateExit(S) and OnStateMachineExit for every machine
// left (innermost first) at its end, which is the same update for a change without duration.
// An exit time e fires the transition in the update whose time reaches e (a ten-thousandth of
// the clip counts as reached): in a looping state at e and each loop after when e < 1, once
// otherwise; in a state that does not loop, in every update from e on. Speed 0 freezes time:
// states still update and transitions with conditions alone still fire.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    // A copy plays the same controller from its defaults, with behaviours of its own.
    Animator(const Animator& other);
    ~Animator() override;

    // CRC-32 (IEEE) of the UTF-8 text as a signed 32-bit number: the hash of parameter names,
    // state names and state and machine paths.
    static int StringToHash(const std::string& text);

    Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return controller_; }
    // Makes the behaviours of the new controller and rebinds; none unbinds.
    void SetController(Ref<RuntimeAnimatorController> controller);
    // Default states and default parameter values; the next update enters the default states.
    void Rebind();

    bool applyRootMotion = false;
    // Multiplies every delta time; 0 freezes the clips.
    float speed = 1;

    // Parameters. Setters on an animator that is not active and enabled are ignored with a
    // warning; a name the controller does not have (or of another kind) is a warning and no
    // effect, and getters give 0 / false for it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Every trigger of the controller, as ResetTrigger on each by name.
    void ResetTriggers();
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    // On a trigger: whether it is still set.
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // In controller order; empty without a controller.
    const std::vector<AnimatorControllerParameter>& Parameters() const;

    int layerCount() const;
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // Zero unless the layer is in a transition.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // A state by full path, by path below its layer or by name (the first of that name), or by
    // the hash of its full path or name. Layer −1: the state's own layer (for a name, the first
    // layer that has it). Both take effect at the next update, replacing a change under way.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    void CrossFadeInFixedTime(const std::string& state, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0);
    // One update now, with deltaTime times `speed` (an active and enabled animator only).
    void Update(float deltaTime);
    using Component::Update;

    // Root motion of the last update: the step in world space, the turn, and where they lead.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    Vector3 rootPosition() const { return rootPosition_; }
    Quaternion rootRotation() const { return rootRotation_; }
    // The body pose of the IK step: the object's pose when the step begins, then what
    // behaviours set (kept and read back).
    Vector3 bodyPosition() const { return bodyPosition_; }
    void SetBodyPosition(const Vector3& position) { bodyPosition_ = position; }
    Quaternion bodyRotation() const { return bodyRotation_; }
    void SetBodyRotation(const Quaternion& rotation) { bodyRotation_ = rotation; }

    // The behaviours of type T, in controller order; valid while the controller stays assigned.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        found.reserve(behaviours_.size());
        for (const auto& behaviour : behaviours_)
            if (behaviour && IsA<T>(*behaviour)) found.push_back(static_cast<T*>(behaviour.get()));
        return found;
    }

    bool ReceivesCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // The animation phase: every active and enabled animator in creation order.
    static void UpdateAll(float deltaTime);
    // Engine start.
    static void ResetAll();

private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        double time = 0;     // normalised
        bool fresh = true;   // not advanced since entered: events at its start time fire
    };
    struct Change {
        bool pending = false;
        int state = -1;
        float normalizedTime = 0;
        float seconds = 0;
    };
    struct Layer {
        Playing current;
        Playing next;
        bool entered = false;
        bool inTransition = false;
        double duration = 0;
        double elapsed = 0;
        Change change;
        // The parameters' version and the current state when no any-state transition held.
        uint64_t quietVersion = 0;
        int quietState = -1;
    };

    Ref<RuntimeAnimatorController> controller_;
    Ref<const AnimatorController> definition_;
    int clipsVersion_ = -1;
    // The counts of controller changes and of handles gone when the step last found its
    // definition bound and its clips refreshed (0: ask again).
    uint64_t checkedChanges_ = 0;
    uint64_t checkedInvalidations_ = 0;
    std::vector<Ref<AnimationClip>> clips_;
    std::vector<ParameterValue> values_;
    // Grows with every write of a parameter value.
    uint64_t valuesVersion_ = 1;
    std::vector<Layer> layers_;
    // Per behaviour entry of the bound controller (none where its type is not registered), and
    // which of them each machine and state calls.
    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
    std::shared_ptr<const StateBehaviourLayout> layout_;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::identity;
    Vector3 rootPosition_;
    Quaternion rootRotation_ = Quaternion::identity;
    Vector3 bodyPosition_;
    Quaternion bodyRotation_ = Quaternion::identity;
    bool updating_ = false;
    bool rebindAfterUpdate_ = false;
    bool controllerAfterUpdate_ = false;
    Ref<RuntimeAnimatorController> nextController_;
    bool wasDisabled_ = false;

    // The controller's definition now, and the one the animator is bound to.
    const AnimatorController* Definition() const;
    // Whether the behaviour is a T, remembered per concrete type (a cast compares names per
    // level of the class tree; a controller holds a few types many times).
    template <class T>
    static bool IsA(const StateBehaviour& behaviour) {
        if constexpr (std::is_base_of_v<T, StateBehaviour>) {
            return true;
        } else {
            // Open addressing; past 512 types every answer is a cast again.
            static std::array<std::pair<const std::type_info*, bool>, 512> known{};
            const std::type_info* type = &typeid(behaviour);
            size_t at = static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 55);
            for (size_t probe = 0; probe < known.size(); ++probe, at = (at + 1) % known.size()) {
                if (known[at].first == type) return known[at].second;
                if (!known[at].first) {
                    known[at] = {type, dynamic_cast<const T*>(&behaviour) != nullptr};
                    return known[at].second;
                }
            }
            return dynamic_cast<const T*>(&behaviour) != nullptr;
        }
    }

    const AnimatorController* Bound() const;
    bool IsCurrent() const;
    bool Sync();
    void Bind();
    void RefreshClips(const AnimatorController& definition);
    std::string PathText() const;

    int FindParameter(std::string_view name, const char* op, AnimatorControllerParameterType type,
                      bool orTrigger = false) const;
    bool CanSet(const char* op, std::string_view name) const;
    // A state of the layer (−1 for any) matching the hash; -1 when none.
    int FindState(int hash, int layer, bool byName) const;
    int ResolveState(const std::string& state, int layer) const;
    int ResolveState(int hash, int layer) const;
    bool CanPlay(const char* op, const std::string& state, int layer);
    void Request(int state, int layer, const std::string& what, float normalizedTime, float seconds, bool offsetIsSeconds);

    // The pose of the layer's shown state (the next one past the middle of a transition): its
    // clip's curves written at its time.
    void SamplePose(int layer);
    AnimationClip* ClipOf(int state) const;
    float LengthOf(int state) const;
    float SpeedOf(int state) const;
    bool LoopOf(int state) const;
    AnimatorStateInfo Info(const Playing& playing) const;

    // Each returns false when a callback destroyed the animator: nothing of it may be touched.
    bool Step(float deltaTime);
    bool StepChanges(int layer, float deltaTime);
    bool Holds(const AnimatorController& definition, const AnimatorStateTransition& transition, const Playing& from,
               float deltaTime) const;
    bool Fire(int layer, const AnimatorStateTransition& transition);
    bool Begin(int layer, int state, float normalizedTime, double seconds);
    bool Complete(int layer);
    bool Advance(int layer, float deltaTime);
    // Also gives the state's clip as looked up before its events, and counts the events sent.
    bool AdvancePlaying(Playing& playing, float deltaTime, double& clipSeconds, const AnimationClip*& clip, int& sent);
    bool StateUpdates(int layer);
    bool RootMotionStep(int layer);
    bool IKStep(int layer, bool& bodyReset);
    // Calls fn on each behaviour of the run as a failure boundary; false when the animator was
    // destroyed.
    template <class Fn>
    bool CallEach(const Ref<Animator>& self, StateBehaviourLayout::Run run, const char* boundary, Fn&& fn);
};

} // namespace engine
