#pragma once
// Vark::Orv3::GamePlay::BasicPlayUI: the module container of a local match: the heads-up
// container, the batting, running, pitching and defence displays, the action-play container and
// the home-run, pitcher-change and auto-play screens, each a child of its template named after
// its slot.
#include "engine/core/Enum.h"
#include "gameplay/scene/ModulePlayUI.h"

class MatchBatterUI;
class MatchRunnerUI;
class MatchPitcherUI;
class MatchDefenderUI;

namespace Vark::Orv3::GamePlay {

class ActionPlayUI;
class GamePlayUI;

class BasicPlayUI : public engine::Cloneable<BasicPlayUI, ModulePlayUI> {
public:
    // 0 to 5 as GamePlaySceneUI::UIType.
    ENGINE_ENUM_IN_CLASS(UI, int, (GamePlayUI, 0), (BatterUI, 1), (RunnerUI, 2), (PitcherUI, 3), (DefenderUI, 4),
                         (ActionPlayUI, 5), (HomerunUI, 6), (ChangePitcherUI_AI, 7), (AutoPlayUI, 8), (Max, 9))

    // The state list, 9 slots, then the panels in slot order; only the heads-up container starts
    // shown.
    void Init() override;
    // The state list dropped, then the container's own clear.
    void Clear() override;

    // The template this container is made from.
    static constexpr const char* kTemplatePath = "UI/GamePlay/BasicPlayModule/BasicPlayUI";
};

} // namespace Vark::Orv3::GamePlay
