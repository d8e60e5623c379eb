#pragma once
// A live mechanics hub over a headless engine with the shipped tables mounted, and helpers that
// make actors in their roles.
#include "engine/core/Object.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorGraphic.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "testing/TableFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace mechanism_test {

using Vark::Mechanism::Actor;
using Vark::Mechanism::Instance;

// A figure that records what the mechanics ask of it.
class RecordingGraphic : public Vark::Mechanism::ActorGraphic {
public:
    void RepositionFootStep(bool) override { calls.push_back("RepositionFootStep"); }
    void SwitchPartsRole(E_PLAYER_POSITION role) override {
        calls.push_back("SwitchPartsRole " + engine::EnumName(role));
    }
    void SwitchBatter2RunnerParts() override { calls.push_back("SwitchBatter2RunnerParts"); }
    void ActiveCacherParts_Camera(bool active) override {
        calls.push_back(std::string("ActiveCacherParts_Camera ") + (active ? "on" : "off"));
    }
    std::vector<std::string> calls;
};

// The hub started and stopped, and actors made in their roles: for the fixtures over the table
// fixture that run the hub.
struct Hub {
    static void StartHub() { Instance::Initialize(); }
    static void StopHub() { Instance::Destroy(); }

    static Vark::Mechanism::InfoContainer& Info() { return *Instance::INFO_CONTAINER; }

    // An actor of the away team in the role, registered with its logic; with a scene object
    // unless headless.
    static Actor* Make(E_PLAYER_POSITION role, int playerID, bool headless = true, bool left = false) {
        engine::Ref<engine::Object> object;
        if (!headless) object = engine::Object::Create("Player" + std::to_string(playerID));
        std::shared_ptr<Actor> actor = Instance::CreateActor(false, playerID, object, role, left,
                                                             PlayerPitcherHand::R_Over, nullptr, 0, playerID, 0);
        Instance::SetupAI(actor.get());
        return actor.get();
    }
    // Fielders 1 to 9 (ids 1 to 9) and the batter and runners 10 to 13 (ids 10 to 13).
    static void MakeField(bool headless = true) {
        for (int role = 1; role <= 13; ++role) Make(static_cast<E_PLAYER_POSITION>(role), role, headless);
    }
};

class HubFixture : public testing_support::TableFixture, protected Hub {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        StartHub();
    }
    void TearDown() override {
        StopHub();
        TableFixture::TearDown();
    }
};

} // namespace mechanism_test
