#include "mechanism/running/AIFunc.h"

#include "engine/core/Random.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/Instance.h"
#include "mechanism/Option.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"

#include <algorithm>

namespace Vark::Mechanism {

namespace {

const RunnerAI* Runner(int role) { return Instance::GetRunner(static_cast<E_PLAYER_POSITION>(role)); }

} // namespace

BaseRunnerState AIFunc::GetBaseRunnerState() {
    const bool first = Runner(11) != nullptr;
    const bool second = Runner(12) != nullptr;
    const bool third = Runner(13) != nullptr;
    if (first && second && third) return BaseRunnerState::BaseFull;
    if (second && third) return BaseRunnerState::Base2B3B;
    if (first && third) return BaseRunnerState::Base1B3B;
    if (first && second) return BaseRunnerState::Base1B2B;
    if (third) return BaseRunnerState::Base3B;
    if (second) return BaseRunnerState::Base2B;
    if (first) return BaseRunnerState::Base1B;
    return BaseRunnerState::None;
}

int AIFunc::GetRunnerCount(RunnerCountType type) {
    int count = 0;
    for (int role = 10; role <= 13; ++role) {
        const RunnerAI* runner = Runner(role);
        if (!runner) continue;
        const bool batter = role == 10;
        const bool alive = !runner->isOut && !runner->isScore;
        switch (type) {
        case RunnerCountType::normal: count += batter ? 0 : 1; break;
        case RunnerCountType::alive: count += !batter && alive ? 1 : 0; break;
        case RunnerCountType::alive_include_batter: count += alive ? 1 : 0; break;
        case RunnerCountType::dead: count += runner->isOut ? 1 : 0; break;
        case RunnerCountType::score: count += runner->isScore ? 1 : 0; break;
        case RunnerCountType::running: count += !batter && runner->isRunning ? 1 : 0; break;
        }
    }
    return count;
}

// The runner's speed lies between the slowest and fastest base speed by his speed ratio.
float AIFunc::CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3 from, engine::Vector3 to) {
    if (!runner) return -1.0f;
    float ratio = 0.5f;
    if (runner->actor && runner->actor->actorAttrib)
        ratio = std::clamp(runner->actor->actorAttrib->GetAttrib(ActorAttributeType::R_Default_Speed), 0.0f, 1.0f);
    const float slow = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MIN);
    const float fast = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MAX);
    const float speed = slow + (fast - slow) * ratio;
    if (speed <= 0.0f) return -1.0f;
    return (to - from).Magnitude() / speed;
}

bool AIFunc::CalcWildPitchCatcherBlock() {
    if (Instance::OPTION && Instance::OPTION->GetFlag(Option::Flag::Disable_WildPitch)) return true;
    const float chance = DefaultDefenderTBL::GetData(DefaultDefenderData::CatcherPastballBlockPer);
    return engine::Random::Range(0.0f, 1.0f) <= chance;
}

// The zone is the cell of the aim in the strike zone (corners outside it take the outer cells);
// the swing is a bunt or a normal swing.
void AIFunc::GetSwingMotion(bool isBunt, engine::Vector3 aim, batter_swing& swingType, strikezoneArea& zoneType) {
    if (!Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER)) {
        swingType = batter_swing::none;
        zoneType = strikezoneArea::mid_right;
        return;
    }
    swingType = isBunt ? batter_swing::bunt_swing : batter_swing::hit_normal;
    const engine::Rect zone = Instance::INFO_CONTAINER ? Instance::INFO_CONTAINER->StrikeZoneSize() : engine::Rect();
    if (zone.width <= 0.0f || zone.height <= 0.0f) {
        zoneType = strikezoneArea::mid_center;
        return;
    }
    const int column = std::clamp(static_cast<int>((aim.x - zone.XMin()) / (zone.width / 3.0f)), 0, 2);
    const int row = std::clamp(static_cast<int>((zone.YMax() - aim.y) / (zone.height / 3.0f)), 0, 2);
    zoneType = static_cast<strikezoneArea>(1 + row * 3 + column);
}

bool AIFunc::IsValidScore(E_PLAYER_POSITION role) {
    const RunnerAI* runner = Instance::GetRunner(role);
    return runner && runner->isScore && !runner->isOut;
}

void AIFunc::IsEnableRunManual(int targetBase, bool bAdvance) {
    if (targetBase < 1 || targetBase > 4) return;
    for (int role = 10; role <= 13; ++role) {
        RunnerAI* runner = Instance::GetRunner(static_cast<E_PLAYER_POSITION>(role));
        if (!runner || runner->isOut || runner->isScore) continue;
        if (static_cast<int>(runner->currentBase) != targetBase - 1) continue;
        if (bAdvance)
            runner->SetTargetBase(static_cast<MBaseType>(targetBase), false);
        else if (!runner->isForce)
            runner->SetTargetBase(runner->currentBase, true);
        return;
    }
}

} // namespace Vark::Mechanism
