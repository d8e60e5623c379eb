#pragma once
// A live mechanics hub with the runner tables, and runners whose figures play the shipped offence
// controller without stepping it: the tests drive the offence clock one fixed step at a time and
// read the animator parameters the runners write, or the runner's path, sampled every step.
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "tables/GameConfigTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "testing/DefenderTables.h"
#include "testing/HubFixture.h"
#include "testing/RunnerFigure.h"

#include <algorithm>
#include <string>
#include <vector>

namespace running_test {

using Vark::Mechanism::Actor;
using Vark::Mechanism::ActorAttributeType;
using Vark::Mechanism::Instance;
using Vark::Mechanism::OffenseManager;
using Vark::Mechanism::RunnerAI;

// The run orders the controlling client sends, in order.
class ChangeToBaseRecords : public Vark::Mechanism::CallBackManager::Sender {
public:
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Vark::Mechanism::OChangeToBaseInfo info) override {
        sent.push_back(info);
    }
    std::vector<Vark::Mechanism::OChangeToBaseInfo> sent;
};

class RunnerFixture : public testing_support::TableFixture, protected mechanism_test::Hub {
protected:
    static std::vector<ITable*> Tables() {
        std::vector<ITable*> tables = mechanism_test::DefenderTables();
        for (ITable* table : std::vector<ITable*>{&RunPathTBL::Inst(), &RunnerMotionConstTBL::Inst(), &GameConfigTBL::Inst()})
            tables.push_back(table);
        return tables;
    }
    void SetUp() override {
        TableFixture::SetUp();
        StartHub();
        mechanism_test::LoadTables(Tables());
        Vark::Mechanism::RegisterStateBehaviourTypes();
        Info().SetOffenseControlType(Vark::Mechanism::MControlType::Player);
    }
    void TearDown() override {
        mechanism_test::DropTables(Tables());
        StopHub();
        TableFixture::TearDown();
    }

    static OffenseManager& Offense() { return *Instance::OFFENSE_MANAGER; }
    // The runner stands reached on the base, bound nowhere else.
    static bool On(const RunnerAI* runner, Vark::Mechanism::MBaseType base) {
        return runner->currState() == Vark::Mechanism::runnerState::reach && runner->currentBase() == base &&
               runner->targetBase() == base;
    }

    // A runner of the role at his default place, running at speed metres per second.
    RunnerAI* MakeRunner(E_PLAYER_POSITION role, float speed = 7.5f, bool left = false, float curveRatio = 0.85f) {
        const int id = static_cast<int>(role);
        engine::Ref<engine::Object> object = mechanism_test::RunnerFigure(id);
        std::shared_ptr<Actor> actor = Instance::CreateActor(false, id, object, role, left,
                                                             PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_Default_Speed, speed - 0.5f);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_AddRun_Normal, 0.5f);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_AddRatio_CurvedMove, curveRatio);
        actor->model->SetPosition(Vark::Mechanism::Utility::GetDefaultPosition(role, left));
        actor->SetActive(true);
        Instance::SetupAI(actor.get());
        // As the offence reset before every pitch leaves him: waiting on his base.
        actor->aiRunner->SetRunnerState(Vark::Mechanism::runnerState::wait, 0.0f, true);
        return actor->aiRunner.get();
    }

    // Fixed steps of the offence clock.
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) Offense().OUpdate(true);
    }
    static void StepFor(float seconds) { Step(static_cast<int>(seconds / engine::Time::FixedDeltaTime() + 0.5f)); }

    // Where the runner stood, that many seconds after the order.
    struct Sample {
        float time;
        engine::Vector3 pos;
    };
    // Steps until the runner stands on the base, logging his position every step; the seconds
    // taken from the order.
    std::vector<Sample> RunUntilOn(RunnerAI* runner, Vark::Mechanism::MBaseType base, float limit = 15.0f) {
        std::vector<Sample> samples;
        const float start = Offense().curTime;
        while (Offense().curTime - start < limit) {
            Step();
            samples.push_back({Offense().curTime - start, Pos(runner)});
            engine::Log::Info(engine::Format("[Run] {0} t={1:f2} ({2:f2}, {3:f2})", engine::EnumName(runner->playerRole()),
                                             samples.back().time, samples.back().pos.x, samples.back().pos.z));
            if (On(runner, base)) break;
        }
        return samples;
    }
    // The longest move from one sample to the next, from the start.
    static float MaxStep(const std::vector<Sample>& samples, engine::Vector3 from) {
        float most = 0.0f;
        for (const Sample& s : samples) {
            most = std::max(most, (s.pos - from).Magnitude());
            from = s.pos;
        }
        return most;
    }

    static engine::Vector3 Pos(const RunnerAI* runner) { return runner->model()->GetPosition(); }
    static int Int(const RunnerAI* runner, const std::string& name) { return runner->animator()->GetInteger(name); }
    static bool Bool(const RunnerAI* runner, const std::string& name) { return runner->animator()->GetBool(name); }
    static float Float(const RunnerAI* runner, const std::string& name) { return runner->animator()->GetFloat(name); }
};

} // namespace running_test
