/*
 * Pairs each concrete behaviour class of the batter, runner, fielder and battery folders with a
 * string key in engine::StateBehaviours. The key is spelled exactly like the class in every entry.
 * The work is one flat run of Register calls with no branches and no state of its own, so a
 * behaviour takes part only if it has both an include above and a line in the function below.
 */
#include "mechanism/behaviours/StateBehaviourTypes.h"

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

// The two halves of an entry are checked differently. The template argument is checked by the
// compiler, which also needs the class's header for it, while the key is plain text that it cannot
// compare with the class. Renaming a class therefore leaves its key as it was, and whatever refers
// to the behaviour by name depends on the key, not on the C++ name. Because the registration is an
// ordinary function, it happens when the function is called and not during static initialisation,
// so it has to run before the first lookup by name.
void RegisterStateBehaviourTypes() {
    // The entries follow the order of the includes, folder by folder, which makes a missing line
    // easy to spot: 11 batter, 10 runner, 17 fielder and 11 battery entries, 49 in all.
    engine::StateBehaviours::Register<AnimatorBatter>("AnimatorBatter");
    engine::StateBehaviours::Register<PlayerBatterStateAdmission>("PlayerBatterStateAdmission");
    engine::StateBehaviours::Register<PlayerBatterStateBB>("PlayerBatterStateBB");
    engine::StateBehaviours::Register<PlayerBatterStateHBP>("PlayerBatterStateHBP");
    // This key is also the beginning of the four that follow, so the keys are told apart only by
    // their full text; a search for this one finds five entries.
    engine::StateBehaviours::Register<PlayerBatterStateHR>("PlayerBatterStateHR");
    engine::StateBehaviours::Register<PlayerBatterStateHR1B>("PlayerBatterStateHR1B");
    engine::StateBehaviours::Register<PlayerBatterStateHR2B>("PlayerBatterStateHR2B");
    engine::StateBehaviours::Register<PlayerBatterStateHR3B>("PlayerBatterStateHR3B");
    engine::StateBehaviours::Register<PlayerBatterStateHRHB>("PlayerBatterStateHRHB");
    engine::StateBehaviours::Register<PlayerBatterStateSO>("PlayerBatterStateSO");
    // The underscore belongs to the class name and so to the key; the other batter keys have none.
    engine::StateBehaviours::Register<PlayerBatterState_BatOtherHand>("PlayerBatterState_BatOtherHand");
    // The runner folder mixes three prefixes, AnimatorRunner_, PlayerRunner and PlayerObject, so a
    // prefix alone does not tell which folder a class comes from.
    engine::StateBehaviours::Register<AnimatorRunner_EventAction>("AnimatorRunner_EventAction");
    engine::StateBehaviours::Register<AnimatorRunner_RunEnd>("AnimatorRunner_RunEnd");
    engine::StateBehaviours::Register<PlayerObjectSetBodyTransform>("PlayerObjectSetBodyTransform");
    engine::StateBehaviours::Register<PlayerRunnerCastSetup>("PlayerRunnerCastSetup");
    // A different class from AnimatorRunner_RunEnd above, despite the shared ending; each needs
    // its own entry.
    engine::StateBehaviours::Register<PlayerRunnerRunEnd>("PlayerRunnerRunEnd");
    engine::StateBehaviours::Register<PlayerRunnerStateHR>("PlayerRunnerStateHR");
    engine::StateBehaviours::Register<PlayerRunnerStateLeadMove>("PlayerRunnerStateLeadMove");
    engine::StateBehaviours::Register<PlayerRunnerStateLeadReturn>("PlayerRunnerStateLeadReturn");
    engine::StateBehaviours::Register<PlayerRunnerStateLeadWait>("PlayerRunnerStateLeadWait");
    engine::StateBehaviours::Register<PlayerRunnerStateSteal>("PlayerRunnerStateSteal");
    engine::StateBehaviours::Register<PlayerDefenderBodyCalibrate>("PlayerDefenderBodyCalibrate");
    engine::StateBehaviours::Register<PlayerDefenderFeetCalibrate>("PlayerDefenderFeetCalibrate");
    engine::StateBehaviours::Register<PlayerDefenderRoundingStartTime>("PlayerDefenderRoundingStartTime");
    engine::StateBehaviours::Register<PlayerDefenderSetGoDugOutType>("PlayerDefenderSetGoDugOutType");
    engine::StateBehaviours::Register<PlayerDefenderSetIdle>("PlayerDefenderSetIdle");
    engine::StateBehaviours::Register<PlayerDefenderStateAttachBall2Hand>("PlayerDefenderStateAttachBall2Hand");
    engine::StateBehaviours::Register<PlayerDefenderStateChangeInning>("PlayerDefenderStateChangeInning");
    engine::StateBehaviours::Register<PlayerDefenderStateCreate>("PlayerDefenderStateCreate");
    // This key and the next two are built from the same words in different orders and name three
    // separate classes. Exchanging two of the strings would still compile and would bind each name
    // to the other's behaviour, so copy the whole name when editing here.
    engine::StateBehaviours::Register<PlayerDefenderStateLockMove_Rotation>("PlayerDefenderStateLockMove_Rotation");
    engine::StateBehaviours::Register<PlayerDefenderStateLockRotation>("PlayerDefenderStateLockRotation");
    engine::StateBehaviours::Register<PlayerDefenderStateLockRotation_Move>("PlayerDefenderStateLockRotation_Move");
    // The same care applies to this entry and the next two: each begins with the same stem, and
    // the longer names are classes of their own, not options of this one.
    engine::StateBehaviours::Register<PlayerDefenderStateRotate>("PlayerDefenderStateRotate");
    engine::StateBehaviours::Register<PlayerDefenderStateRotateOnExit>("PlayerDefenderStateRotateOnExit");
    engine::StateBehaviours::Register<PlayerDefenderStateRotationAndMove>("PlayerDefenderStateRotationAndMove");
    engine::StateBehaviours::Register<PlayerDefenderStateRunWatchBack>("PlayerDefenderStateRunWatchBack");
    engine::StateBehaviours::Register<PlayerDefenderStateSituation>("PlayerDefenderStateSituation");
    // The one fielder entry without the PlayerDefender prefix; its header sits in the fielder
    // folder with the rest.
    engine::StateBehaviours::Register<RepositionFootStepStateMachine>("RepositionFootStepStateMachine");
    // Catcher and pitcher classes share endings such as Defense, Return and Wait, so the role in
    // the key is what keeps them distinct. The catcher's Defense and SituationSO keys lack the
    // word State that the pitcher's keys all have, so a key cannot be composed from role and
    // ending by one pattern.
    engine::StateBehaviours::Register<PlayerCatcherDefense>("PlayerCatcherDefense");
    engine::StateBehaviours::Register<PlayerCatcherSituationSO>("PlayerCatcherSituationSO");
    engine::StateBehaviours::Register<PlayerCatcherStateCatch>("PlayerCatcherStateCatch");
    engine::StateBehaviours::Register<PlayerCatcherStateReturn>("PlayerCatcherStateReturn");
    engine::StateBehaviours::Register<PlayerCatcherStateWait>("PlayerCatcherStateWait");
    engine::StateBehaviours::Register<PlayerPitcherStateDefense>("PlayerPitcherStateDefense");
    engine::StateBehaviours::Register<PlayerPitcherStateHold>("PlayerPitcherStateHold");
    engine::StateBehaviours::Register<PlayerPitcherStateReturn>("PlayerPitcherStateReturn");
    engine::StateBehaviours::Register<PlayerPitcherStateSituation>("PlayerPitcherStateSituation");
    engine::StateBehaviours::Register<PlayerPitcherStateThrow>("PlayerPitcherStateThrow");
    engine::StateBehaviours::Register<PlayerPitcherStateWait>("PlayerPitcherStateWait");
}

} // namespace Vark::Mechanism
