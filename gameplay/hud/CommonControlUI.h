#pragma once
// CommonControlUI: a match control panel owning an ordered array of items; it passes the state
// hooks on to them in slot order. A derived panel names the slots by an enum of its own and
// installs the items' handlers in Initialize.
#include "gameplay/hud/CommonControlItemUI.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

#include <vector>

class CommonControlUI : public engine::Cloneable<CommonControlUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }

    // The item in that slot; none outside the array.
    engine::Ref<CommonControlItemUI> Item(int index) const;

    // Handlers are installed here by derived panels; nothing in the base.
    virtual void Initialize() {}
    // Shows the panel, then enters every present item.
    void OnEnter(Match::GameStateType state) override;
    // Every present item; the panel's activity is left alone.
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    std::vector<engine::Ref<CommonControlItemUI>> button_Objects;
};
