#pragma once
// BasicPlayModuleUI: the module UI of a local match against the computer. On a UI root it shows
// the stadium display and loads the local-match container over the next frames; the state calls
// go to the root, whose local-match container holds the computer's prompts and the automatic
// play; the comparison follows the state on the root's list. Without a root the plain rules below
// get the state calls directly.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/AutoPlayUI.h"
#include "gameplay/ChangePitcherUI_AI.h"
#include "gameplay/InningChange_AI.h"
#include "gameplay/SelectPlayUI_AI.h"
#include "match/game/GameStateUI.h"
#include "match/modules/ModuleUI.h"

class GamePlaySceneUI;

namespace Vark::Orv3::GamePlay {
class BasicPlayUI;
} // namespace Vark::Orv3::GamePlay

class BasicPlayModuleUI : public Match::ModuleUI {
public:
    // The compare screen's touch for a match without the scene's screens: after PlayerCompare,
    // a touch goes on to the pitch.
    class PlayerCompareTouch : public Match::IGameStateUI {
    public:
        bool isActive() override { return isShown; }
        void OnEnter(Match::GameStateType type) override;
        void OnUpdate(Match::GameStateType) override {}
        void OnExit(Match::GameStateType) override { isShown = false; }
        void OnTouch_Screen();

        bool isShown = false;
    };

    explicit BasicPlayModuleUI(engine::Ref<GamePlaySceneUI> sceneUI = {});
    ~BasicPlayModuleUI() override;
    BasicPlayModuleUI(const BasicPlayModuleUI&) = delete;
    BasicPlayModuleUI& operator=(const BasicPlayModuleUI&) = delete;

    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::Basic_AI; }
    // True at once; the container's load runs on the root's object.
    bool Initialize() override;
    // The container cleared and destroyed, the root's list cleared, its slot panels hidden.
    void Destroy() override;
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    void OnModuleChanged(Match::PlayModuleType) override {}

    engine::Ref<GamePlaySceneUI> sceneUI;
    // None until its template has loaded.
    engine::Ref<Vark::Orv3::GamePlay::BasicPlayUI> basicPlayUI;

    // Without a UI root the computer's prompts and the automatic play follow these plain rules;
    // on a root the screens of the local-match container take their place.
    Vark::Orv3::GamePlay::BasicMode::AutoPlayUI autoPlayUI;
    Vark::Orv3::GamePlay::BasicMode::SelectPlayUI_AI selectPlayUI;
    Vark::Orv3::GamePlay::BasicMode::InningChange_AI inningChangeUI;
    Vark::Orv3::GamePlay::BasicMode::ChangePitcherUI_AI changePitcherUI;
    PlayerCompareTouch playerCompareUI;
    // The five above, in that order.
    Match::GameStateUI panels;

private:
    engine::Routine LoadContainer();

    engine::RoutineHandle loading;
};
