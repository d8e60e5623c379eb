#pragma once
// Whole plays against the defence on a stadium: runners with figures on the shipped offence
// controller, the tables such plays read, the bases a play begins with, the pitch as the match
// raises it (the formation's standard owner at every base) and the batted ball put in play.
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/ITable.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "testing/FieldingFixture.h"
#include "testing/RunnerFigure.h"

#include <memory>
#include <string>
#include <vector>

namespace fielding_test {

class PlayFixture : public FieldingFixture {
protected:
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
};

} // namespace fielding_test
