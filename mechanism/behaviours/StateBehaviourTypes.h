/*
 * Ties the name of each figure behaviour to its C++ type, so a controller entry that carries the
 * name as text can be turned into an object. The headers above supply the complete types, and one
 * function template makes one Register call per type: batter first, then runner, fielder, and
 * catcher with pitcher. Its Wrap parameter lets a caller have a type built around the behaviour
 * made in place of the behaviour itself, while the name stays the same. Registration has to run
 * before an animator looks up a behaviour by name.
 */
#pragma once
// The animator state behaviours of the figures, registered by their type names so that the
// controllers' behaviour entries make them.
#include "engine/anim/StateBehaviour.h"
#include "mechanism/behaviours/batter/AnimatorBatter.h"
#include "mechanism/behaviours/batter/PlayerBatterStateAdmission.h"
#include "mechanism/behaviours/batter/PlayerBatterStateBB.h"
#include "mechanism/behaviours/batter/PlayerBatterStateHBP.h"
#include "mechanism/behaviours/batter/PlayerBatterStateHR.h"
#include "mechanism/behaviours/batter/PlayerBatterStateHR1B.h"
#include "mechanism/behaviours/batter/PlayerBatterStateHR2B.h"
#include "mechanism/behaviours/batter/PlayerBatterStateHR3B.h"
#include "mechanism/behaviours/batter/PlayerBatterStateHRHB.h"
#include "mechanism/behaviours/batter/PlayerBatterStateSO.h"
#include "mechanism/behaviours/batter/PlayerBatterState_BatOtherHand.h"
#include "mechanism/behaviours/runner/AnimatorRunner_EventAction.h"
#include "mechanism/behaviours/runner/AnimatorRunner_RunEnd.h"
#include "mechanism/behaviours/runner/PlayerObjectSetBodyTransform.h"
#include "mechanism/behaviours/runner/PlayerRunnerCastSetup.h"
#include "mechanism/behaviours/runner/PlayerRunnerRunEnd.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateHR.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadMove.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadReturn.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadWait.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateSteal.h"
#include "mechanism/behaviours/fielder/PlayerDefenderBodyCalibrate.h"
#include "mechanism/behaviours/fielder/PlayerDefenderFeetCalibrate.h"
#include "mechanism/behaviours/fielder/PlayerDefenderRoundingStartTime.h"
#include "mechanism/behaviours/fielder/PlayerDefenderSetGoDugOutType.h"
#include "mechanism/behaviours/fielder/PlayerDefenderSetIdle.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateAttachBall2Hand.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateChangeInning.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateCreate.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateLockMove_Rotation.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateLockRotation.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateLockRotation_Move.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotate.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotateOnExit.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotationAndMove.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateRunWatchBack.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateSituation.h"
#include "mechanism/behaviours/fielder/RepositionFootStepStateMachine.h"
#include "mechanism/behaviours/battery/PlayerCatcherDefense.h"
#include "mechanism/behaviours/battery/PlayerCatcherSituationSO.h"
#include "mechanism/behaviours/battery/PlayerCatcherStateCatch.h"
#include "mechanism/behaviours/battery/PlayerCatcherStateReturn.h"
#include "mechanism/behaviours/battery/PlayerCatcherStateWait.h"
#include "mechanism/behaviours/battery/PlayerPitcherStateDefense.h"
#include "mechanism/behaviours/battery/PlayerPitcherStateHold.h"
#include "mechanism/behaviours/battery/PlayerPitcherStateReturn.h"
#include "mechanism/behaviours/battery/PlayerPitcherStateSituation.h"
#include "mechanism/behaviours/battery/PlayerPitcherStateThrow.h"
#include "mechanism/behaviours/battery/PlayerPitcherStateWait.h"

namespace Vark::Mechanism {

// An alias, not a class: AsItself<AnimatorBatter> is AnimatorBatter itself, so the default
// registers the plain types. A class template passed as Wrap gives a distinct type for each T and
// must compile for every type listed below.
template <class T>
using AsItself = T;

// Registers (again, harmlessly) every behaviour type of the figures' controllers under its name;
// the animators make Wrap<T> for T.
template <template <class> class Wrap = AsItself>
void RegisterStateBehaviourTypes() {
    // The string is written by hand and the compiler does not compare it with the type, so a
    // misspelt or swapped name still builds. With a wrapper W this line registers
    // W<AnimatorBatter> under "AnimatorBatter", so controller data needs no change. A new
    // behaviour needs its include above and one line here. This line and the ten after it belong
    // to the batter.
    engine::StateBehaviours::Register<Wrap<AnimatorBatter>>("AnimatorBatter");
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateAdmission>>("PlayerBatterStateAdmission");
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateBB>>("PlayerBatterStateBB");
    // This type overrides no callback and just names its states, yet it still needs its entry,
    // because the controller refers to it by name like the others.
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateHBP>>("PlayerBatterStateHBP");
    // PlayerBatterStateHR is both a behaviour of its own, for the machine ATTACKER.EVENT.HR, and
    // the base of the four segment types that follow. Registering the base does not cover them:
    // each segment has its own machine path, base and camera, and so its own name.
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateHR>>("PlayerBatterStateHR");
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateHR1B>>("PlayerBatterStateHR1B");
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateHR2B>>("PlayerBatterStateHR2B");
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateHR3B>>("PlayerBatterStateHR3B");
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateHRHB>>("PlayerBatterStateHRHB");
    engine::StateBehaviours::Register<Wrap<PlayerBatterStateSO>>("PlayerBatterStateSO");
    // One registered type serves several states here: the fields bSafeMotion and bWaitMotion, read
    // per entry through ReadFields, decide which clear motion an object stands for.
    engine::StateBehaviours::Register<Wrap<PlayerBatterState_BatOtherHand>>("PlayerBatterState_BatOtherHand");
    // The ten runner types start here. Two name prefixes are in use, AnimatorRunner_ and
    // PlayerRunner, and the prefix is part of the lookup name.
    engine::StateBehaviours::Register<Wrap<AnimatorRunner_EventAction>>("AnimatorRunner_EventAction");
    engine::StateBehaviours::Register<Wrap<AnimatorRunner_RunEnd>>("AnimatorRunner_RunEnd");
    // The name says nothing of runners, but the header comes from the runner folder, hence its
    // place in this group.
    engine::StateBehaviours::Register<Wrap<PlayerObjectSetBodyTransform>>("PlayerObjectSetBodyTransform");
    engine::StateBehaviours::Register<Wrap<PlayerRunnerCastSetup>>("PlayerRunnerCastSetup");
    // A different type from AnimatorRunner_RunEnd above; the two names must not be exchanged.
    engine::StateBehaviours::Register<Wrap<PlayerRunnerRunEnd>>("PlayerRunnerRunEnd");
    // Separate from PlayerBatterStateHR: the batter and the runner each have a home-run type, told
    // apart by the full name alone.
    engine::StateBehaviours::Register<Wrap<PlayerRunnerStateHR>>("PlayerRunnerStateHR");
    engine::StateBehaviours::Register<Wrap<PlayerRunnerStateLeadMove>>("PlayerRunnerStateLeadMove");
    engine::StateBehaviours::Register<Wrap<PlayerRunnerStateLeadReturn>>("PlayerRunnerStateLeadReturn");
    engine::StateBehaviours::Register<Wrap<PlayerRunnerStateLeadWait>>("PlayerRunnerStateLeadWait");
    engine::StateBehaviours::Register<Wrap<PlayerRunnerStateSteal>>("PlayerRunnerStateSteal");
    // The seventeen fielder types start here and run down to RepositionFootStepStateMachine.
    engine::StateBehaviours::Register<Wrap<PlayerDefenderBodyCalibrate>>("PlayerDefenderBodyCalibrate");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderFeetCalibrate>>("PlayerDefenderFeetCalibrate");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderRoundingStartTime>>("PlayerDefenderRoundingStartTime");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderSetGoDugOutType>>("PlayerDefenderSetGoDugOutType");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderSetIdle>>("PlayerDefenderSetIdle");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateAttachBall2Hand>>("PlayerDefenderStateAttachBall2Hand");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateChangeInning>>("PlayerDefenderStateChangeInning");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateCreate>>("PlayerDefenderStateCreate");
    // This name, PlayerDefenderStateLockRotation and PlayerDefenderStateLockRotation_Move differ
    // just in the order and presence of their last words. Swapping two of the strings would
    // compile and quietly attach the wrong behaviour to a state.
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateLockMove_Rotation>>("PlayerDefenderStateLockMove_Rotation");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateLockRotation>>("PlayerDefenderStateLockRotation");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateLockRotation_Move>>("PlayerDefenderStateLockRotation_Move");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateRotate>>("PlayerDefenderStateRotate");
    // Registered apart from PlayerDefenderStateRotate; the OnExit ending is part of the name and
    // selects another type.
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateRotateOnExit>>("PlayerDefenderStateRotateOnExit");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateRotationAndMove>>("PlayerDefenderStateRotationAndMove");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateRunWatchBack>>("PlayerDefenderStateRunWatchBack");
    engine::StateBehaviours::Register<Wrap<PlayerDefenderStateSituation>>("PlayerDefenderStateSituation");
    // The last fielder type, and the one in this group without the PlayerDefender prefix.
    engine::StateBehaviours::Register<Wrap<RepositionFootStepStateMachine>>("RepositionFootStepStateMachine");
    // The battery follows: five catcher types, then six pitcher types.
    engine::StateBehaviours::Register<Wrap<PlayerCatcherDefense>>("PlayerCatcherDefense");
    engine::StateBehaviours::Register<Wrap<PlayerCatcherSituationSO>>("PlayerCatcherSituationSO");
    // This type computes its 17 motion hashes in its constructor, so making the object is enough
    // to fill them.
    engine::StateBehaviours::Register<Wrap<PlayerCatcherStateCatch>>("PlayerCatcherStateCatch");
    engine::StateBehaviours::Register<Wrap<PlayerCatcherStateReturn>>("PlayerCatcherStateReturn");
    engine::StateBehaviours::Register<Wrap<PlayerCatcherStateWait>>("PlayerCatcherStateWait");
    // The pitcher types start here. Return and Wait exist for the catcher too, so the Catcher or
    // Pitcher part of the name is what keeps those entries apart.
    engine::StateBehaviours::Register<Wrap<PlayerPitcherStateDefense>>("PlayerPitcherStateDefense");
    engine::StateBehaviours::Register<Wrap<PlayerPitcherStateHold>>("PlayerPitcherStateHold");
    engine::StateBehaviours::Register<Wrap<PlayerPitcherStateReturn>>("PlayerPitcherStateReturn");
    engine::StateBehaviours::Register<Wrap<PlayerPitcherStateSituation>>("PlayerPitcherStateSituation");
    engine::StateBehaviours::Register<Wrap<PlayerPitcherStateThrow>>("PlayerPitcherStateThrow");
    engine::StateBehaviours::Register<Wrap<PlayerPitcherStateWait>>("PlayerPitcherStateWait");
}

} // namespace Vark::Mechanism
