#pragma once
// StealStateUI: the steal alarm while the user's side fields: a warning and a button that throws
// to the base the lead runner is stealing.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UIBase.h"

class StealStateUI : public engine::Cloneable<StealStateUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // The base Init, the throw label; warning and button hidden.
    void Init() override;
    // Each object only when present.
    void ApplyActive(bool isStealActive, bool throwActive);
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    // Warning and button for the match's current state.
    void Apply();
    void OnThrow();

    // A steal is on and the user's side fields.
    static bool isSteal();

    void Awake() override;

    engine::Ref<engine::Object> object_isSteal;
    engine::Ref<engine::Button> button_Throw;
    engine::Ref<engine::Text> txt_Throw;
};
