#pragma once
// A test stand-in for the field: the pitcher's release (the figure posed as his delivery clip has
// him at the release) and the batter's contact animation events,
// and for every ball in play a seeded outcome (fly caught, ground out, single to triple, home
// run, steals) written into the mechanics' runners and reported through the play report handlers,
// the way fielders and runners report to the match rules: a ball that first lands in the outfield
// and is not caught falls in for a hit, a grounder is mostly thrown out. It keeps the bases
// between plays.
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "ball/ObjectReportType.h"
#include "ball/PlayerManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "match/ActState.h"
#include "match/GameInfo.h"
#include "match/GameManager.h"
#include "match/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/Instance.h"
#include "mechanism/running/RunnerAI.h"

#include <array>
#include <cmath>
#include <memory>

namespace flow_test {

class FieldStandIn {
public:
    using MBaseType = Vark::Mechanism::MBaseType;
    using RunnerAI = Vark::Mechanism::RunnerAI;

    explicit FieldStandIn(Match::GameManager& gm) : gm(gm) {}

    // Called after every physics step of the match.
    void AfterStep() {
        const Match::GameStateType state = gm.GetGameState();
        if (state != last) OnStateEntered(state);
        last = state;
        switch (state) {
        case Match::GameStateType::ThrowStart:
            PoseAtRelease();
            Match::ActState::OnPitching();
            break;
        case Match::GameStateType::Throw: {
            BallManager* ball = gm.ballMgr;
            if (gm.gameInfo->isHit() && ball && ball->ballType == BallType::PitchBall) Match::ActState::OnHitBall();
            break;
        }
        case Match::GameStateType::Control:
            if (!resolved) ResolvePlay();
            break;
        default: break;
        }
    }

    int plays = 0;

private:
    // The pitcher's figure as his delivery clip poses it at the release, the clip's end.
    static void PoseAtRelease() {
        Vark::Mechanism::Actor* pitcher = Vark::Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_P);
        engine::Ref<engine::Animator> animator = pitcher ? pitcher->animator() : engine::Ref<engine::Animator>();
        if (!animator || !animator->runtimeAnimatorController()) return;
        const engine::RuntimeAnimatorController& controller = *animator->runtimeAnimatorController();
        const engine::AnimatorController* definition = controller.Definition();
        if (!definition) return;
        const int delivery = engine::Animator::StringToHash("DEFENDER.PITCHER.P_THROW.P_throw_1");
        for (const engine::AnimatorState& s : definition->States()) {
            if (s.fullPathHash != delivery || s.clip < 0) continue;
            if (engine::Ref<engine::AnimationClip> clip = controller.ClipFor(s.clip))
                clip->SampleAnimation(*animator->Owner(), clip->length());
            return;
        }
    }

    void OnStateEntered(Match::GameStateType state) {
        using S = Match::GameStateType;
        if (state == S::TurnEnd) {
            TakeEndBases();
            return;
        }
        if (last == S::TurnEnd) Settle();
        if (state == S::ChangeInningEnd || state == S::ChangeInning) occupant = {};
        if (state == S::Ready2Hit || state == S::BatterAdmission || state == S::PlayerCompare) PlaceRunners();
        if (state == S::ThrowEnd) OnPitchEnd();
        if (state == S::Hit) landing = FirstLanding();
        if (state == S::Control) resolved = false;
    }

    // The runners of the coming pitch: one per occupied base and the batter at the plate. A
    // player put on the field brings his actor's runner brain, which the stand-in then moves;
    // a role without one gets a brain of the stand-in's own.
    void PlaceRunners() {
        Match::Team* attack = gm.attackTeam();
        if (!attack) return;
        for (int i = 0; i < 4; ++i) {
            const auto role = Role(i);
            // A fresh brain at the same place, where the mechanics may still point.
            std::destroy_at(&owned[static_cast<size_t>(i)]);
            std::construct_at(&owned[static_cast<size_t>(i)]);
            // The batter at the plate is the play module's; the runners are placed here.
            if (i < 3) {
                Vark::Mechanism::Instance::DestroyRunner(role);
                if (occupant[static_cast<size_t>(i)] != 0)
                    gm.playerMgr->CreateRunner(role, occupant[static_cast<size_t>(i)]);
            }
            RunnerAI* brain = Vark::Mechanism::Instance::GetRunner(role);
            if (i < 3 && occupant[static_cast<size_t>(i)] == 0) brain = nullptr;
            if (!brain) brain = &owned[static_cast<size_t>(i)];
            const MBaseType base = i == 3 ? MBaseType::None : static_cast<MBaseType>(i + 1);
            brain->playerRole = role;
            brain->startBase = brain->currentBase = brain->targetBase = base;
            brain->isOut = brain->isScore = brain->isForce = brain->isBaseReach = false;
            if (i < 3 && occupant[static_cast<size_t>(i)] == 0) continue;
            Vark::Mechanism::Instance::SetRunner(brain);
        }
        batterTID = attack->curBatter() ? attack->curBatter()->cardTID() : 0;
    }

    // The bases after the turn, read off the runners' end bases as the turn ends.
    void TakeEndBases() {
        ended = {};
        for (int i = 0; i < 4; ++i) {
            const RunnerAI* r = Runner(i);
            const int card = i == 3 ? batterTID : occupant[static_cast<size_t>(i)];
            if (!r || card == 0 || r->isOut || r->isScore) continue;
            const int base = static_cast<int>(r->currentBase);
            if (base >= 1 && base <= 3) ended[static_cast<size_t>(base - 1)] = card;
        }
    }
    void Settle() {
        occupant = gm.gameInfo->outCount >= 3 ? std::array<int, 3>{} : ended;
        ended = {};
    }

    // A walk or a hit batter moves the batter to first and only the runners forced ahead of him.
    void OnPitchEnd() {
        const Match::HitResult result = gm.gameInfo->hitResult();
        if (result != Match::HitResult::Balls && result != Match::HitResult::HitByPitch) return;
        Batter().currentBase = MBaseType::Base1;
        bool forced = true;
        for (int i = 0; i < 3 && forced; ++i) {
            if (occupant[static_cast<size_t>(i)] == 0) break;
            RunnerAI& r = *Runner(i);
            r.currentBase = static_cast<MBaseType>(i + 2);
            r.isForce = true;
            if (r.currentBase == MBaseType::BaseH) r.isScore = true;
        }
    }

    void ResolvePlay() {
        resolved = true;
        ++plays;
        Match::GameInfo& info = *gm.gameInfo;
        if (!info.isHit()) {
            ResolveSteals();
            return;
        }
        const Match::HitResult result = info.hitResult();
        if (result == Match::HitResult::Homerun) {
            for (int i = 0; i < 4; ++i) Advance(i, 4);
            BallManager* ball = gm.ballMgr;
            if (ball && ball->ballType == BallType::HitBall) Match::ActState::OnBallReport(ObjectReportType::BallDead);
            else gm.SetGameState(Match::GameStateType::HomeRun, true);
            return;
        }
        if (result == Match::HitResult::FlyOut || result == Match::HitResult::BuntOut) {
            Batter().isForce = true;
            Match::ActState::OnJudgeRunnerOut(E_PLAYER_POSITION::ePP_BATTER, true,
                                              result == Match::HitResult::FlyOut);
            // A runner on third tags up on a fly with fewer than three outs.
            if (result == Match::HitResult::FlyOut && info.outCount < 3 && Occupied(2) &&
                engine::Random::Value() < 0.5f)
                Advance(2, 1);
            return;
        }
        const float roll = engine::Random::Value();
        int bases = 0;
        if (landing >= kOutfield) {
            // Fell in: a deep one rolls to the wall.
            const bool deep = landing >= kDeepOutfield;
            bases = roll < (deep ? 0.35f : 0.85f) ? 1 : roll < (deep ? 0.9f : 1.0f) ? 2 : 3;
        } else if (roll < 0.24f) {
            bases = 1;
        } else if (roll < 0.30f) {
            bases = 2;
        } else if (roll < 0.31f) {
            bases = 3;
        }
        if (bases == 0) {
            // Thrown out at first; forced runners move up.
            Batter().isForce = true;
            Match::ActState::OnJudgeRunnerOut(E_PLAYER_POSITION::ePP_BATTER, true, false);
            for (int i = 0; i < 3 && Occupied(i); ++i) Advance(i, 1);
            return;
        }
        for (int i = 2; i >= 0; --i) Advance(i, bases + (bases == 1 && i == 1 ? 1 : 0));
        Advance(3, bases);
        Match::ActState::OnJudgeRunnerOut(E_PLAYER_POSITION::ePP_BATTER, false, false);
    }

    // Runners who set off: safe seven times in ten.
    void ResolveSteals() {
        Match::GameInfo& info = *gm.gameInfo;
        const bool steals[3] = {info.steal1Bto2B(), info.steal2Bto3B(), info.steal3BtoHB()};
        for (int i = 2; i >= 0; --i) {
            if (!steals[i] || !Occupied(i) || info.outCount >= 3) continue;
            if (engine::Random::Value() < 0.7f) {
                Advance(i, 1);
                Match::ActState::OnJudgeRunnerOut(Role(i), false, false);
            } else {
                Match::ActState::OnJudgeRunnerOut(Role(i), true, false);
            }
        }
    }

    void Advance(int index, int bases) {
        if (index < 3 && !Occupied(index)) return;
        RunnerAI& r = *Runner(index);
        if (r.isOut) return;
        const int end = std::min(4, static_cast<int>(r.startBase) + bases);
        r.currentBase = r.targetBase = static_cast<MBaseType>(end);
        r.isBaseReach = true;
        if (end == 4) r.isScore = true;
    }

    // How far from the plate the batted ball first comes down, 0 without a flight.
    float FirstLanding() const {
        BallManager* ball = gm.ballMgr;
        if (!ball || !ball->ballPhysics) return 0.0f;
        const engine::Vector3 p = ball->ballPhysics->GetImpactPosition(0);
        return std::hypot(p.x, p.z);
    }

    bool Occupied(int index) const { return occupant[static_cast<size_t>(index)] != 0; }
    RunnerAI& Batter() { return *Runner(3); }
    // The brain the mechanics hold for the role (the stand-in's own when none).
    RunnerAI* Runner(int index) {
        RunnerAI* brain = Vark::Mechanism::Instance::GetRunner(Role(index));
        return brain ? brain : &owned[static_cast<size_t>(index)];
    }
    static E_PLAYER_POSITION Role(int index) { return static_cast<E_PLAYER_POSITION>(index == 3 ? 10 : 11 + index); }

    Match::GameManager& gm;
    Match::GameStateType last = Match::GameStateType::None;
    std::array<RunnerAI, 4> owned{};
    std::array<int, 3> occupant{};
    std::array<int, 3> ended{};
    int batterTID = 0;
    bool resolved = true;
    float landing = 0.0f;
    // Past the infielders' reach, and past the outfielders' usual depth (m from the plate).
    static constexpr float kOutfield = 42.0f;
    static constexpr float kDeepOutfield = 85.0f;
};

} // namespace flow_test
