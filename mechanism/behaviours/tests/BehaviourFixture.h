#pragma once
// Figures in their roles playing the shipped animator controllers, their state behaviours bound
// to the actors, and a record of the animation events they fire (with the game time).
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "mechanism/ActorAnimation.h"
#include "mechanism/ActorAnimation.h"
#include "mechanism/behaviours/AnimatorEvent.h"
#include "mechanism/behaviours/AnimatorEvent.h"
#include "mechanism/behaviours/PlayerStateMachineBase.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "testing/FieldAssetData.h"
#include "testing/HubFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace behaviour_test {

using Vark::Mechanism::Actor;
using Vark::Mechanism::ActorAnimation;
using Vark::Mechanism::AnimatorEvent;
using Vark::Mechanism::Instance;
using Vark::Mechanism::PlayerStateMachineBase;
using EventType = AnimatorEvent::Type;

constexpr const char* kOffense = "Player/Animator/PlayerCommon/Offense/Animator_OFF";
constexpr const char* kDefense = "Player/Animator/PlayerCommon/Defence/Animator_DEF";
constexpr float kFrame = 1.0f / 60;

struct Fired {
    EventType type;
    double time;
};

inline std::vector<Fired>& FiredEvents() {
    static std::vector<Fired> fired;
    return fired;
}

template <int N>
void RecordEvent() {
    FiredEvents().push_back({static_cast<EventType>(N), engine::Time::GameTime()});
}

inline int Hash(const std::string& path) { return engine::Animator::StringToHash(path); }

struct Figure {
    Actor* actor = nullptr;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> transform() const { return animator->transform(); }
};

class BehaviourFixture : public testing_support::TableFixture, protected mechanism_test::Hub {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        StartHub();
        Vark::Mechanism::RegisterStateBehaviourTypes();
        AnimatorEvent& events = *ActorAnimation::AnimEvent();
        events.Remove();
        BindRecorders<0, 1, 2, 3, 4, 5, 6, 8, 9, 10>(events);
        FiredEvents().clear();
    }
    void TearDown() override {
        ActorAnimation::AnimEvent()->Remove();
        StopHub();
        TableFixture::TearDown();
    }

    // A figure of the role whose animator plays the controller with root motion on; its
    // behaviours are bound to its actor.
    Figure MakeFigure(E_PLAYER_POSITION role, int playerID, const std::string& controller, bool left = false) {
        engine::Ref<engine::Object> object = engine::Object::Create("Figure" + std::to_string(playerID));
        engine::Ref<engine::Object> root = engine::Object::Create("Root_Dummy");
        root->SetParent(object, false);
        engine::Ref<engine::Object> pelvis = engine::Object::Create("Bip001 Pelvis");
        pelvis->SetParent(root, false);
        pelvis->transform()->SetLocalPosition(engine::Vector3(0, 0.95f, 0));
        Figure figure;
        figure.animator = object->AddComponent<engine::Animator>();
        figure.animator->applyRootMotion = true;
        figure.animator->SetController(engine::Resources::Load<engine::RuntimeAnimatorController>(controller));
        std::shared_ptr<Actor> actor = Instance::CreateActor(false, playerID, object, role, left,
                                                             PlayerPitcherHand::R_Over, nullptr, 0, playerID, 0);
        Instance::SetupAI(actor.get());
        figure.actor = actor.get();
        // As when the actor is shown.
        if (figure.actor->actorAnim) figure.actor->actorAnim->ResetStateMachine();
        return figure;
    }

    // Plays the state now (a zero-length change in one short update).
    static void PlayNow(const Figure& figure, const std::string& path) {
        figure.animator->Play(path);
        figure.animator->Update(0.001f);
    }
    // Frames until the layer plays the state outside a transition; false when it does not in time.
    static bool RunUntilState(const Figure& figure, const std::string& path, double seconds) {
        const int hash = Hash(path);
        return engine::Engine::RunUntil(
            [&] {
                return figure.animator->GetCurrentStateInfo(0).fullPathHash == hash && !figure.animator->IsInTransition(0);
            },
            static_cast<int>(seconds * 60) + 1);
    }
    static bool IsIn(const Figure& figure, const std::string& path) {
        return figure.animator->GetCurrentStateInfo(0).fullPathHash == Hash(path);
    }
    static std::vector<EventType> FiredTypes() {
        std::vector<EventType> types;
        for (const Fired& f : FiredEvents()) types.push_back(f.type);
        return types;
    }
    // The game time of the first firing of the type; -1 when it did not fire.
    static double FiredAt(EventType type) {
        for (const Fired& f : FiredEvents())
            if (f.type == type) return f.time;
        return -1;
    }
    // Seconds of a clip of the shipped controller; 0 when it has none of that name.
    static float ClipLength(const std::string& controller, const std::string& clip) {
        for (const auto& c : engine::Resources::Load<engine::RuntimeAnimatorController>(controller)->AnimationClips())
            if (c->Name() == clip) return c->length();
        return 0;
    }

    // An authored moment of a shipped clip, seconds into it; -1 when absent.
    static double Mark(const std::string& controller, const std::string& clip, const char* mark) {
        const field_assets::Json data = field_assets::Read(controller);
        const field_assets::Json* c = field_assets::Named(field_assets::List(data, "clips"), clip);
        return c && c->contains("marks") ? (*c)["marks"].value(mark, -1.0) : -1.0;
    }

private:
    // Steal starts stay unbound, as in a match.
    template <int... N>
    static void BindRecorders(AnimatorEvent& events) {
        (events.Register(static_cast<EventType>(N), &RecordEvent<N>), ...);
    }
};

} // namespace behaviour_test
