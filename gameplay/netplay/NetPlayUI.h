#pragma once
// Vark::Orv3::GamePlay::NetPlayUI: the module container of a network match: the match UI, the
// batting, running, pitching and defence displays, the action-play container and the waiting
// screen, each a child of its template named after its slot.
#include "engine/core/Enum.h"
#include "gameplay/scene/ModulePlayUI.h"

namespace Vark::Orv3::GamePlay {

class NetPlayUI : public engine::Cloneable<NetPlayUI, ModulePlayUI> {
public:
    // 0 to 5 as GamePlaySceneUI::UIType; slots 7 and 8 stay empty.
    ENGINE_ENUM_IN_CLASS(UI, int, (GamePlayUI, 0), (BatterUI, 1), (RunnerUI, 2), (PitcherUI, 3), (DefenderUI, 4),
                         (ActionPlayUI, 5), (GameWaitUI, 6), (Max, 7))
    static constexpr int kSlotCount = 9;

    // The state list, 9 slots, then slot 0 shown and 1 to 6 hidden.
    void Init() override;
    // The state list dropped, then the slots cleared.
    void Clear() override;

    static constexpr const char* kTemplatePath = "UI/GamePlay/NetPlayModule/NetPlayUI";
};

} // namespace Vark::Orv3::GamePlay
