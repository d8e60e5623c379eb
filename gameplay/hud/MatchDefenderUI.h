#pragma once
// MatchDefenderUI: the defence display while the user's side fields: the throw buttons, the
// minimap and the steal alarm, passed the state changes through its own list.
#include "engine/core/Enum.h"
#include "gameplay/hud/DefenserControlUI.h"
#include "gameplay/hud/StealStateUI.h"
#include "match/game/GameStateUI.h"
#include "ui/UIManager.h"

#include <optional>

class MiniMapUI;

class MatchDefenderUI : public engine::Cloneable<MatchDefenderUI, UIManager>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(MatchUI, int, (HoldControl, 0), (ThrowControl, 1), (Minimap, 2), (StealThrow, 3),
                         (HoldMessage, 4), (Max, 5))

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The list, five slots, then ThrowControl, Minimap and StealThrow.
    void Init() override;
    void Clear() override;
    using UIManager::SetActive;
    // Shown in the states of a pitch and a play exactly when the user's side fields.
    void SetActive(Match::GameStateType state);
    // Visibility, then the list (shown or not).
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<DefenserControlUI> throwCtrlUI;
    engine::Ref<MiniMapUI> minimapUI;
    engine::Ref<StealStateUI> stealUI;
    std::optional<Match::GameStateUI> stateUIs;
};
