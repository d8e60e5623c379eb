#pragma once
// Vark::Orv3::GamePlay::ModulePlayUI: the panel container of a play module. Its panels are
// children of its template found by name; those that follow the match state are registered in
// its state list, which receives the state calls of the UI root.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/game/GameStateUI.h"
#include "ui/UICanvasGroupManager.h"

#include <optional>
#include <string>

namespace Vark::Orv3::GamePlay {

class ModulePlayUI : public engine::Cloneable<ModulePlayUI, UICanvasGroupManager>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    // The descendant named `name` as the slot's T (added when missing), Init, SetActive(active),
    // not static; registered when it follows the state. None, with the find or component
    // error line, when it cannot be had.
    template <class T>
    engine::Ref<T> LoadUI(int slot, const std::string& name, bool active);

    void OnCloned(engine::CloneContext& context) override;

    // Made by the container's Init; none before and after Clear.
    std::optional<Match::GameStateUI> gameStateUI;
};

template <class T>
engine::Ref<T> ModulePlayUI::LoadUI(int slot, const std::string& name, bool active) {
    engine::Ref<T> panel = AddByFind<T>(slot, UIResc(name), gameObject(), active, false);
    if (!panel) return {};
    if (gameStateUI)
        if (auto* follower = dynamic_cast<Match::IGameStateUI*>(panel.Get())) gameStateUI->Add(follower);
    return panel;
}

} // namespace Vark::Orv3::GamePlay
