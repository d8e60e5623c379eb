#pragma once
// SinglePlayModuleUI: the module UI of a single-player match; it passes the state calls to the
// UI root and holds no container of its own.
#include "engine/core/Ref.h"
#include "match/modules/ModuleUI.h"

class GamePlaySceneUI;

class SinglePlayModuleUI : public Match::ModuleUI {
public:
    explicit SinglePlayModuleUI(engine::Ref<GamePlaySceneUI> sceneUI) : sceneUI(sceneUI) {}

    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::SinglePlay; }
    bool Initialize() override { return true; }
    // The root's list cleared, its slot panels hidden.
    void Destroy() override;
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    void OnModuleChanged(Match::PlayModuleType) override {}

    engine::Ref<GamePlaySceneUI> sceneUI;
};
