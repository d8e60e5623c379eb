#pragma once
// MatchRunnerUI: the running display while the user's side bats: the running buttons and the
// minimap, passed the state changes through its own list.
#include "engine/core/Enum.h"
#include "gameplay/hud/RunnerControlUI.h"
#include "gameplay/hud/PlayDisplayUI.h"
#include "match/game/GameInterface.h"

class MatchRunnerUI : public engine::Cloneable<MatchRunnerUI, PlayDisplayUI> {
public:
    ENGINE_ENUM_IN_CLASS(MatchUI, int, (StealControl, 0), (RunControl, 1), (Minimap, 2), (Max, 3))

    // The list, three slots, then RunControl and Minimap.
    void Init() override;
    void Clear() override;
    using PlayDisplayUI::SetActive;
    // Shown in the states of a pitch and a play exactly when the user's side bats.
    void SetActive(Match::GameStateType state) override;

    static Match::GameInterface* gameInterface();

    engine::Ref<RunnerControlUI> runCtrlUI;
};
