/*
 * Declares a panel driven from two sides: state entry decides whether it shows, and SetPitchResult
 * fills in its text.
 */
#pragma once
// PitchReleaseResultUI: the release grade's text, shown while the throw starts.
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "match/live/PitchRelease.h"
#include "ui/UIBase.h"

class PitchReleaseResultUI : public engine::Cloneable<PitchReleaseResultUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // Entering a state other than ThrowStart hides the panel.
    void OnEnter(Match::GameStateType state) override { SetActive(state); }
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    // Shown only in ThrowStart.
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;

    // Changes the text only, not the visibility; without txt_result it does nothing.
    void SetPitchResult(Match::PitchRelease release);

    engine::Ref<engine::Text> txt_result;
};
