#pragma once
// PlayDisplayUI: a display of the play (running, defence) that shows itself by state and side
// and passes every state change to the panels of its own list, shown or not.
#include "match/game/GameStateUI.h"
#include "ui/UIManager.h"

#include <optional>
#include <string>

class MiniMapUI;

class PlayDisplayUI : public UIManager, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The list and the panels dropped, then the container's own clear.
    void Clear() override;
    using UIManager::SetActive;
    virtual void SetActive(Match::GameStateType state) = 0;
    // Visibility, then the list.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<MiniMapUI> minimapUI;
    std::optional<Match::GameStateUI> stateUIs;

protected:
    // A new list and `slots` slots on the set-up container.
    void Open(int slots);
    // The panel of that name shown in the slot and added to the list; none when it is missing.
    template <class T>
    engine::Ref<T> Listed(int slot, const std::string& name) {
        engine::Ref<T> panel = Active<T>(slot, UIResc(name), gameObject(), true);
        if (panel) stateUIs->Add(panel.Get());
        return panel;
    }
};
