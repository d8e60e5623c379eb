#pragma once
// Vark::Orv3::GamePlay::GamePlayUI: the heads-up container of a local match: the stadium and
// team intros, the match result and the top and bottom bars, children of its template named
// after their panels.
#include "engine/core/Enum.h"
#include "match/game/GameStateUI.h"
#include "ui/UICanvasGroupManager.h"

#include <optional>
#include <string>

namespace Vark::Orv3::GamePlay {

class GamePlayUI : public engine::Cloneable<GamePlayUI, UICanvasGroupManager>, public Match::IGameStateUI {
public:
    ENGINE_ENUM_IN_CLASS(MatchUI, int, (StadiumIntro, 0), (TeamIntro, 1), (GameResult, 2), (Top, 3), (Bottom, 4),
                         (Max, 5))

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The state list, 5 slots, then the panels; only the bottom bar starts shown.
    void Init() override;
    // The panel references and the state list dropped, then the container's own clear.
    void Clear() override;
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    // As ModulePlayUI::LoadUI, registering the first component of the panel's object that follows
    // the state.
    template <class T>
    engine::Ref<T> LoadUI(int slot, const std::string& name, bool active);

    void OnCloned(engine::CloneContext& context) override;

    // Plain panels until their screens exist.
    engine::Ref<UIBase> stadiumInfoUI;
    engine::Ref<UIBase> teamInfoUI;
    engine::Ref<UIBase> resultUI;
    engine::Ref<UIBase> topUI;
    engine::Ref<UIBase> bottomUI;
    std::optional<Match::GameStateUI> stateUIs;

private:
    void RegisterFollower(const engine::Ref<engine::Object>& object);
};

template <class T>
engine::Ref<T> GamePlayUI::LoadUI(int slot, const std::string& name, bool active) {
    engine::Ref<T> panel = AddByFind<T>(slot, UIResc(name), gameObject(), active, false);
    if (panel) RegisterFollower(panel->gameObject());
    return panel;
}

} // namespace Vark::Orv3::GamePlay
