#include "mechanism/running/RunnerAIMotion.h"

#include "mechanism/AniParamFunc.h"

namespace Vark::Mechanism {

void RunnerAIMotion::SetRunEventAction(runner_event action, int value) {
    AniParamFunc::SetInt(actor, "nRunnerEventValue", static_cast<int>(action));
    AniParamFunc::SetInt(actor, "nRunnerValue", value);
    AniParamFunc::ClearTriggers(actor);
    AniParamFunc::SetTrigger(actor, "tRunnerEvent");
}

} // namespace Vark::Mechanism
