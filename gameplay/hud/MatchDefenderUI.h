#pragma once
// MatchDefenderUI: the defence display while the user's side fields: the throw buttons, the
// minimap and the steal alarm, passed the state changes through its own list.
#include "engine/core/Enum.h"
#include "gameplay/hud/DefenserControlUI.h"
#include "gameplay/hud/PlayDisplayUI.h"
#include "gameplay/hud/StealStateUI.h"

class MatchDefenderUI : public engine::Cloneable<MatchDefenderUI, PlayDisplayUI> {
public:
    ENGINE_ENUM_IN_CLASS(MatchUI, int, (HoldControl, 0), (ThrowControl, 1), (Minimap, 2), (StealThrow, 3),
                         (HoldMessage, 4), (Max, 5))

    // The list, five slots, then ThrowControl, Minimap and StealThrow.
    void Init() override;
    void Clear() override;
    using PlayDisplayUI::SetActive;
    // Shown in the states of a pitch and a play exactly when the user's side fields.
    void SetActive(Match::GameStateType state) override;

    engine::Ref<DefenserControlUI> throwCtrlUI;
    engine::Ref<StealStateUI> stealUI;
};
