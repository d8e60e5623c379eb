#pragma once
// MatchRunnerUI: the running display while the user's side bats: the running buttons and the
// minimap, passed the state changes through its own list.
#include "engine/core/Enum.h"
#include "gameplay/hud/RunnerControlUI.h"
#include "match/game/GameInterface.h"
#include "match/game/GameStateUI.h"
#include "ui/UIManager.h"

#include <optional>

class MiniMapUI;

class MatchRunnerUI : public engine::Cloneable<MatchRunnerUI, UIManager>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(MatchUI, int, (StealControl, 0), (RunControl, 1), (Minimap, 2), (Max, 3))

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The list, three slots, then RunControl and Minimap.
    void Init() override;
    void Clear() override;
    using UIManager::SetActive;
    // Shown in the states of a pitch and a play exactly when the user's side bats.
    void SetActive(Match::GameStateType state);
    // Visibility, then the list (shown or not).
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    static Match::GameInterface* gameInterface();

    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<RunnerControlUI> runCtrlUI;
    engine::Ref<MiniMapUI> minimapUI;
    std::optional<Match::GameStateUI> stateUIs;
};
