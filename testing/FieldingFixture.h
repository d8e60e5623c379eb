#pragma once
// A defence on a stadium: the mechanics hub with its ball, the shipped ball, formation, fielder
// and catch-motion tables, a stadium's collision set, and nine fielders with figures standing at
// the stadium's default formation. Batted balls fly the real path; the fixed clock is stepped by
// hand. For whole plays: runners with figures on the shipped offence controller, the tables such
// plays read, the bases a play begins with, the pitch as the match raises it (the formation's
// standard owner at every base) and the batted ball put in play.
#include "ball/Attribute.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "ball/BallPhysicsUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "presentation/GraphicsReaders.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/DHitCatchMotion_Tough_WaistTBL.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/ITable.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tables/SliceBattedBallTBL.h"
#include "testing/HubFixture.h"
#include "testing/RunnerFigure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fielding_test {

using engine::Vector3;
using Vark::Mechanism::DefenseManager;
using Vark::Mechanism::DHitCatchManager;
using Vark::Mechanism::DPlayer;
using Vark::Mechanism::Instance;

struct StadiumCase {
    const char* scene;
    int tid;
};
constexpr StadiumCase kStadiums[] = {
    {"stadium_ASH", 1001}, {"stadium_BAY", 1002}, {"stadium_BRK", 1003}};

class FieldingFixture : public testing_support::TableFixture, protected mechanism_test::Hub {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        StartHub();
        Attribute::RegisterReader();
        Vark::Models::Graphics::RegisterSceneReaders();
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize());
        // The hub's ball manager takes the ball object present at its creation.
        engine::Object::Create("BaseBall");
        Instance::Destroy();
        Instance::Initialize();
        Info().SetDefenseControlType(Vark::Mechanism::MControlType::AI);
        Info().SetOffenseControlType(Vark::Mechanism::MControlType::AI);
    }
    void TearDown() override {
        Instance::Destroy();
        for (ITable* table : Tables()) table->Destroy();
        StopHub();
        TableFixture::TearDown();
    }

    static std::vector<ITable*> Tables() {
        return {&BallPhysicsConstantsTBL::Inst(),
                &SliceBattedBallTBL::Inst(),
                &AIDefenseConstTBL::Inst(),
                &DefaultCommonTBL::Inst(),
                &GameConfigTBL::Inst(),
                &DefenseFormationTBL::Inst(),
                &DefaultDefenderTBL::Inst(),
                &AddDefenderTBL::Inst(),
                &DHitCatchMotionInfoTBL::Inst(),
                &DHitCatchMotion_Easy_High_FlyTBL::Inst(),
                &DHitCatchMotion_SafeFast_GroundTBL::Inst(),
                &DHitCatchMotion_SafeFast_WaistTBL::Inst(),
                &DHitCatchMotion_SafeFast_HeightTBL::Inst(),
                &DHitCatchMotion_Tough_GroundTBL::Inst(),
                &DHitCatchMotion_Tough_WaistTBL::Inst(),
                &DHitCatchMotion_Tough_HeightTBL::Inst(),
                &DHitCatchMotion_Dynamic_GroundTBL::Inst(),
                &DHitCatchMotion_Line_DriveTBL::Inst(),
                &DHitCatchMotion_Fence_PlayTBL::Inst()};
    }

    // Loads the stadium's collision set (one at a time) and stands the fielders at its default
    // formation; every stat of every fielder is an average card's (ratio 0.5).
    void Field(const StadiumCase& stadium) {
        if (!loaded_.empty()) {
            engine::Scenes::UnloadAsync(loaded_);
            engine::Engine::Frame();
        }
        engine::ObjectData::RegisterScene(stadium.scene, std::string("Scenes/") + stadium.scene);
        auto load = engine::Scenes::LoadAsync(stadium.scene, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load) << stadium.scene;
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return load->IsDone(); }, 10)) << stadium.scene;
        loaded_ = stadium.scene;
        Info().SetStadiumTID(stadium.tid);
        if (fielders_.empty()) {
            for (int role = 1; role <= 9; ++role) fielders_.push_back(MakeFigure(static_cast<E_PLAYER_POSITION>(role)));
            Make(E_PLAYER_POSITION::ePP_BATTER, 10, true);
        }
        for (Vark::Mechanism::Actor* actor : fielders_) {
            actor->actorAttrib->SetPositionStat(Vark::Mechanism::ActorAttributeType::D_Position, 1.0f);
            for (int type = 2; type <= 28; ++type)
                actor->actorAttrib->SetAttrib(static_cast<Vark::Mechanism::ActorAttributeType>(type), 0.5f);
            actor->dPlayer->SetPlayer(actor);
            actor->model->SetPosition(Vark::Mechanism::Utility::GetDefaultPosition(actor->playerRole, false), true);
            actor->model->LookAt(Vector3());
        }
        Defense().SetupDefensePlayer();
        Defense().Reset();
    }

    // Forgets the figures, so that the next Field makes new ones for a rebuilt hub.
    void ForgetFigures() { fielders_.clear(); }

    // A runner on first (11) to third (13).
    void AddRunner(E_PLAYER_POSITION role) { Make(role, static_cast<int>(role), true); }

    static DefenseManager& Defense() { return *Instance::DEFENSE_MANAGER; }
    static DHitCatchManager& Catch() { return *Defense().HIT_CATCH_MANAGER(); }
    static BallManager& Balls() { return *Instance::BALL_MANAGER; }
    static BallPhysics& Ball() { return *Balls().ballPhysics; }
    static DPlayer* Fielder(E_PLAYER_POSITION role) { return Defense().GetDPlayer(role); }

    // A batted ball from the plate: speed in m/s, angles in degrees (LR positive toward first).
    void Hit(float speed, float lh, float lr) {
        Info().SetHitInfo(Vector3(0, 1, 0), lh, lr, speed);
        Balls().OnHit(Vector3(0, 1, 0));
        Balls().MakeHitBall(Vector3(0, 1, 0), lh, lr, BallPhysicsUtil::RevertForce(speed * BallPhysicsUtil::cfBallMass),
                            false, 0, 0);
    }
    // One fixed step of the match: the ball, then the defence.
    static void Step() {
        Balls().FixedUpdate(engine::Time::FixedDeltaTime());
        Defense().DUpdate(true);
    }
    // Steps until the condition holds or the seconds of play run out.
    template <class F>
    static bool StepUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // The tables the runners read.
    static std::vector<ITable*> RunnerTables() {
        return {&RunPathTBL::Inst(), &RunnerMotionConstTBL::Inst(), &DefaultRunnerConstTBL::Inst()};
    }
    // The defence's throw, throw-catch and tag motions, and the runners' tables.
    static std::vector<ITable*> PlayTables() {
        std::vector<ITable*> tables = {&DThrowMotionInfoTBL::Inst(),      &DThrowMotionConditionTBL::Inst(),
                                       &DThrowCatchMotionInfoTBL::Inst(), &DThrowCatchMotionConditionTBL::Inst(),
                                       &DTagCastMotionInfoTBL::Inst(),    &DTagCastMotionConditionTBL::Inst()};
        for (ITable* table : RunnerTables()) tables.push_back(table);
        return tables;
    }
    static Vark::Mechanism::OffenseManager& Offense() { return *Instance::OFFENSE_MANAGER; }

    // Plays without random misplays: no throwing errors, juggles or fumbles, throws at their
    // planned speed.
    static void NoMisplays() {
        using Vark::Mechanism::Option;
        for (Option::Flag flag : {Option::Flag::Disable_ThrowError, Option::Flag::Disable_Juggle,
                                  Option::Flag::Always_Safe_Catch})
            Instance::OPTION->SetFlag(flag);
        for (int role = 1; role <= 9; ++role) {
            DPlayer* p = Fielder(static_cast<E_PLAYER_POSITION>(role));
            p->SetEasyCatch_Fumble_Probability(0.0f);
            p->SetThrow_Speed_Deviation(0.0f);
        }
    }

    // A runner of the role with a figure on the shipped offence controller, waiting on his base
    // (the batter in his box).
    static Vark::Mechanism::RunnerAI* Runner(E_PLAYER_POSITION role, float speed = 7.5f) {
        using namespace Vark::Mechanism;
        const int id = static_cast<int>(role);
        engine::Ref<engine::Object> object = mechanism_test::RunnerFigure(id);
        std::shared_ptr<Actor> actor =
            Instance::CreateActor(false, id, object, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_Default_Speed, speed - 0.5f);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_AddRun_Normal, 0.5f);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_AddTime_Groundball, 0.2f);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_AddTime_Flyball, 0.2f);
        actor->actorAttrib->SetPositionStat(ActorAttributeType::R_AddRatio_CurvedMove, 0.85f);
        actor->model->SetPosition(Utility::GetDefaultPosition(role, false));
        actor->SetActive(true);
        Instance::SetupAI(actor.get());
        RunnerAI* runner = actor->aiRunner.get();
        const int start = id - 10;
        runner->SetCurrentBase(static_cast<MBaseType>(start));
        runner->SetTargetBase(static_cast<MBaseType>(start), true);
        runner->SetRunDirection(start == 0 ? runDirection::OnBatterBox : static_cast<runDirection>(start + 8));
        runner->SetEnableRun(true);
        if (start > 0) runner->SetBaseReach(true);
        return runner;
    }

    // The bases the play begins with: the batter in his box, the runners on theirs and the outs;
    // then the pitch.
    static void Bases(const std::vector<E_PLAYER_POSITION>& runners, int outs) {
        Runner(E_PLAYER_POSITION::ePP_BATTER);
        for (E_PLAYER_POSITION role : runners) Runner(role);
        Info().SetOutCount(outs);
        Offense().currOutCount = outs;
        Pitch();
    }
    // The pitch as the match raises it: the defence waits for it (every base gets its standard
    // owner), then the pitch motion starts for the offence and the defence.
    static void Pitch() {
        using namespace Vark::Mechanism;
        AIFunc::RefreshForcePlayer();
        Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::PitcherThrowWait, -1);
        Instance::EVENT_MANAGER->OnEvent_Offense(OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, 0);
        Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
    }

    // The batted ball in play: its path, the defence's decision, the pitcher's reaction and the
    // rewind.
    void Launch(Match::HitResult result, float speed, float lh, float lr) {
        using namespace Vark::Mechanism;
        Info().SetHitResult(result);
        Info().SetHit(true);
        Info().SetFoul(false);
        Hit(speed, lh, lr);
        Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit, -1);
        Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup, -1);
        Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Pitcher_Reaction, -1);
        Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::HitRewind, -1);
        Defense().SetPlay(true);
    }
    // Contact: the ball launched, then the hub's hit event; the batter-runner starts for first.
    void Contact(Match::HitResult result, float speed, float lh, float lr) {
        Launch(result, speed, lh, lr);
        Instance::EVENT_MANAGER->OnEvent_Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::Hit, -1);
        Offense().OnRun();
    }

private:
    // A fielder with the skeleton objects the mechanics look for: feet under the pelvis, glove and
    // throwing hand.
    Vark::Mechanism::Actor* MakeFigure(E_PLAYER_POSITION role) {
        const int id = static_cast<int>(role);
        engine::Ref<engine::Object> figure = engine::Object::Create("Player" + std::to_string(id));
        engine::Ref<engine::Object> root = engine::Object::Create("Root_Dummy");
        root->SetParent(figure, false);
        const std::pair<const char*, Vector3> bones[] = {{"Bip001 Pelvis", Vector3(0, 0.95f, 0)},
                                                         {"Bip001 Neck", Vector3(0, 1.5f, 0)},
                                                         {"L_Hand_catch", Vector3(0.3f, 1.1f, 0.2f)},
                                                         {"R_Hand_throw", Vector3(-0.3f, 1.1f, 0)}};
        for (const auto& [name, at] : bones) {
            engine::Ref<engine::Object> bone = engine::Object::Create(name);
            bone->SetParent(root, false);
            bone->transform()->SetLocalPosition(at);
        }
        std::shared_ptr<Vark::Mechanism::Actor> actor = Instance::CreateActor(
            false, id, figure, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        Instance::SetupAI(actor.get());
        return actor.get();
    }

    std::vector<Vark::Mechanism::Actor*> fielders_;
    std::string loaded_;
};

} // namespace fielding_test
