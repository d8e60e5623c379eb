/*
 * Decides for the computer whether runners steal and whether the defence holds one of them, and
 * passes the decisions on through the match info. For steals, OnLeadRunner draws permission and
 * delay per base, CheckStealBaseByAI turns permission into intent, OnVerifyStealState drops steals
 * of a base that stays occupied, and OnStealRunner writes out the result, so the calls build on
 * each other in that order. Holding works alike: CheckHoldBaseByAI picks a base, OnHoldBase stores
 * it in the match info, and OnActive reads it there to raise the hub event.
 */
#include "match/acts/GameAct.h"

#include "engine/core/Random.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/ActorObject.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DThrowFunc.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/types/DEFENSE_EVENT_TYPE.h"
#include "mechanism/types/OFFENSE_EVENT_TYPE.h"
#include "tables/AIRunnerConditionTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/GlobalConstTBL.h"

#include <algorithm>

namespace Match {

namespace {

using Vark::Mechanism::AIFunc;
using Vark::Mechanism::Instance;
using Vark::Mechanism::Option;

bool OptionFlag(Option::Flag flag) { return Instance::OPTION && Instance::OPTION->GetFlag(flag); }

float Running(const Player* player) {
    return player && player->playerAttribute ? player->playerAttribute->GetStat(PlayerStat::B_Running) : 0.0f;
}

// The match player of a role: the play mechanics' figure binding when there is one, else the
// sides' own lookup of pitcher and batter.
Player* RolePlayer(const GameAct::Act& act, E_PLAYER_POSITION role) {
    if (PlayerManager* players = act.playerMgr())
        if (Player* player = players->GetPlayer(role)) return player;
    if (role == E_PLAYER_POSITION::ePP_P) return act.pitcher().get();
    if (role == E_PLAYER_POSITION::ePP_BATTER) return act.batter().get();
    return nullptr;
}

} // namespace

// ---- Steal ----

void GameAct::Steal::OnLeadRunner() {
    HubEvent::Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::CalcRunnerLead, -1);
    if (Instance::INFO_CONTAINER) Instance::INFO_CONTAINER->ResetStealInfo();
    isSteal1Bto2B = isSteal2Bto3B = isSteal3BtoHB = false;
    // The random draws are made here and kept in the fields, so the later steps share one settled
    // answer. A role without an actor gets no permission and a delay of 0.
    isEnable1Bto2B = IsEnableStealAI(E_PLAYER_POSITION::ePP_RUNNER_1B);
    isEnable2Bto3B = IsEnableStealAI(E_PLAYER_POSITION::ePP_RUNNER_2B);
    isEnable3BtoHB = IsEnableStealAI(E_PLAYER_POSITION::ePP_RUNNER_3B);
    delayTime1Bto2B = CalcStealDelayTime(E_PLAYER_POSITION::ePP_RUNNER_1B);
    delayTime2Bto3B = CalcStealDelayTime(E_PLAYER_POSITION::ePP_RUNNER_2B);
    delayTime3BtoHB = CalcStealDelayTime(E_PLAYER_POSITION::ePP_RUNNER_3B);
}

void GameAct::Steal::CheckStealBaseByAI() {
    if (OptionFlag(Option::Flag::Disable_AI_Steal)) return;
    isSteal1Bto2B = isEnable1Bto2B;
    isSteal2Bto3B = isEnable2Bto3B;
    isSteal3BtoHB = isEnable3BtoHB;
}

void GameAct::Steal::OnStealRunner() {
    GameInfo* info = gameInfo();
    if (!info) return;
    // Bases without a steal are written too, with a delay of 0, so the outcome of an earlier call
    // does not linger.
    info->SetStealBase(BaseType::Base_2, isSteal1Bto2B, isSteal1Bto2B ? delayTime1Bto2B : 0.0f);
    info->SetStealBase(BaseType::Base_3, isSteal2Bto3B, isSteal2Bto3B ? delayTime2Bto3B : 0.0f);
    info->SetStealBase(BaseType::Base_H, isSteal3BtoHB, isSteal3BtoHB ? delayTime3BtoHB : 0.0f);
}

void GameAct::Steal::OnResetRunner() {
    isSteal1Bto2B = isSteal2Bto3B = isSteal3BtoHB = false;
    isEnable1Bto2B = isEnable2Bto3B = isEnable3BtoHB = false;
    delayTime1Bto2B = delayTime2Bto3B = delayTime3BtoHB = 0.0f;
    if (Instance::INFO_CONTAINER) Instance::INFO_CONTAINER->ResetStealInfo();
}

void GameAct::Steal::OnVerifyStealState() {
    // Third base comes first because its result feeds the next line. With the bases loaded and the
    // runner on third staying, the steal of third is dropped, and then the steal of second as
    // well.
    if (Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B) && !isSteal3BtoHB) isSteal2Bto3B = false;
    if (Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B) && !isSteal2Bto3B) isSteal1Bto2B = false;
}

// Estimates whether the runner beats pitch plus throw, and uses that class with the bases, count
// and score to find a table rule whose chance is then drawn. A missing situation or rule means no
// steal. Because of the draw, two calls in the same situation can differ.
bool GameAct::Steal::IsEnableStealAI(E_PLAYER_POSITION role) const {
    const Vark::Mechanism::Actor* actor = Instance::GetActor(role);
    if (!actor || !actor->aiRunner) return false;
    const Vark::Mechanism::RunnerAI& runner = *actor->aiRunner;
    const GameInfo* info = gameInfo();
    if (!info) return false;

    const int start = std::clamp(static_cast<int>(runner.startBase()), 1, 3);
    const int next = std::clamp(static_cast<int>(runner.currentBase()) + 1, 1, 4);
    const engine::Vector3 from = actor->model ? actor->model->GetPosition() : engine::Vector3();
    const float runTime = AIFunc::CalcExpectedRunTime(&runner, from, MatchUtility::GetBasePos(static_cast<BaseType>(next)), false, false) +
                          DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_Judgement_Delay);

    // Without a pitcher this time stays 0, as the throw time does without a catcher. The defence
    // then looks faster and the steal less promising.
    float pitchTime = 0.0f;
    if (Instance::GetActor(E_PLAYER_POSITION::ePP_P)) {
        // A missing clip reads as -1: no time of its own.
        const float clip = std::max(0.0f, Vark::Mechanism::Utility::GetPlayerAnimationPlayTime(E_PLAYER_POSITION::ePP_P,
                                                                                               "P_throw_1"));
        const std::shared_ptr<Player> thrower = pitcher();
        const int first = thrower && thrower->playerAttribute ? thrower->playerAttribute->GetFirstPitchTID() : 0;
        pitchTime = clip + 1.1f * Pitching::CalcBallReachTime(thrower.get(), first, PitchRelease::Normal, 0.9f);
    }

    float throwTime = 0.0f;
    if (const Vark::Mechanism::Actor* catcher = Instance::GetActor(E_PLAYER_POSITION::ePP_C)) {
        const engine::Vector3 target = MatchUtility::GetBasePos(static_cast<BaseType>(std::min(start + 1, 4)));
        float flight = 0.0f;
        if (catcher->dPlayer)
            Vark::Mechanism::DThrowFunc::CalcThrowTime(catcher->dPlayer.Get(), catcher->dPlayer->FootStepPos(), target,
                                                       static_cast<MBaseType>(std::min(start + 1, 4)), flight);
        throwTime = flight + Vark::Mechanism::DThrowFunc::CalcThrowMotionTime() +
                    Vark::Mechanism::DDefine::Default_Tag_Ready_Time;
    }

    const float margin = runTime - (pitchTime + throwTime);
    const float c = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steel_Success_Protage);
    // Class 1 is a clear win for the runner, 2 a clear loss and 0 too close to call. With c at
    // 0.2, a run of 3.4 against 1.6 for the pitch and 2.1 for the throw gives a margin of -0.3, so
    // class 1.
    int chance = margin <= -c ? 1 : (margin >= c ? 2 : 0);

    const Team* attack = attackTeam();
    int d = attack ? (attack->fieldType() == FieldType::Home ? info->homeScore() - info->awayScore()
                                                             : info->awayScore() - info->homeScore())
                   : 0;
    int scoreType = d == 0 ? 0 : (d >= 1 ? 1 : 2);
    // With two out and a full count all three keys become -1, so neither the time estimate nor the
    // score affects the lookups.
    if (info->outCount == 2 && info->ballCount == 3 && info->strikeCount == 2) chance = d = scoreType = -1;

    const AISituationData* situation =
        AISituationTBL::GetData(static_cast<int>(AIFunc::GetBaseRunnerState()), info->outCount, info->ballCount,
                                info->strikeCount, scoreType, d);
    if (!situation) return false;
    const AIRunnerConditionData* rule = AIRunnerConditionTBL::GetData(start, chance, situation->id);
    if (!rule) return false;
    // stealTryMax is a fraction while the draw works in percent: 0.25 becomes 25.
    return MatchUtility::CheckRandomPer100(rule->stealTryMax * 100.0f);
}

float GameAct::Steal::CalcStealDelayTime(E_PLAYER_POSITION role) const {
    const Vark::Mechanism::Actor* actor = Instance::GetActor(role);
    if (!actor) return 0.0f;
    float base = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_DelayTime);
    if (actor->actorAttrib)
        base += actor->actorAttrib->GetAttrib(Vark::Mechanism::ActorAttributeType::R_AddStat_Steal_DelayTime);
    // Spreads the delay by up to 30 percent either way: a base of 0.5 ends between 0.35 and 0.65.
    return base * (1.0f + engine::Random::Range(-0.3f, 0.3f));
}

// ---- Hold ----

GameAct::Hold::Hold(GameManager* owner) : Act(owner) {}

void GameAct::Hold::CheckHoldBaseByAI() {
    if (OptionFlag(Option::Flag::Disable_AI_Hold)) return;
    const GameInfo* info = gameInfo();
    // Cleared before the checks, so each exit below leaves no base held unless the draw at the end
    // succeeds.
    holdBase = BaseType::Max;
    if (!info) return;
    const bool first = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B) != nullptr;
    const bool second = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B) != nullptr;
    const bool third = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B) != nullptr;
    BaseType target = BaseType::Max;
    // Second is held only while third is empty, and first only while second is empty, whatever
    // happens on third. Runners on first and third therefore make first the target; loaded bases
    // or a lone runner on third give none.
    if (info->outCount == 2 && info->ballCount == 3 && info->strikeCount == 2) target = BaseType::Max;
    else if (second) target = third ? BaseType::Max : BaseType::Base_2;
    else if (first) target = BaseType::Base_1;
    if (target == BaseType::Max) return;

    using Global = GlobalConstType;
    const bool onFirst = target == BaseType::Base_1;
    const Player* runner =
        RolePlayer(*this, onFirst ? E_PLAYER_POSITION::ePP_RUNNER_1B : E_PLAYER_POSITION::ePP_RUNNER_2B);
    const float chance =
        MatchUtility::LerpByStat(GlobalConstTBL::GetValue(onFirst ? Global::AI_1BRunner_Hold_PROTAGE_MIN
                                                                  : Global::AI_2BRunner_Hold_PROTAGE_MIN),
                                 GlobalConstTBL::GetValue(onFirst ? Global::AI_1BRunner_Hold_PROTAGE_MAX
                                                                  : Global::AI_2BRunner_Hold_PROTAGE_MAX),
                                 Running(runner));
    if (MatchUtility::CheckRandomPer100(chance)) holdBase = target;
}

void GameAct::Hold::OnHoldBase() {
    // Max is passed on as well, so a draw that failed replaces the base stored before.
    if (GameInfo* info = gameInfo()) info->SetHoldBase(holdBase);
}

bool GameAct::Hold::OnActive() {
    const GameInfo* info = gameInfo();
    if (!info) return false;
    // Works from the base in the match info, not from this object's own field, so a new choice
    // counts only after OnHoldBase. Values outside first to third raise no event.
    const int base = static_cast<int>(info->holdBase);
    if (base < 1 || base > 3) return false;
    HubEvent::Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::HoldBase, base);
    return true;
}

} // namespace Match
